/*
 * Puts a layer between SQLite and the real file system, so that a test can make file calls fail on
 * demand and see which writes were not synced. The constructor registers the layer as SQLite's
 * default, so it must exist before the store opens. Open then gives each file the kMethods table,
 * whose functions check the current fault or forward to the real file. The fault, the real VFS and
 * the unflushed count are globals shared by all files.
 */
#include "faulty_files.h"

#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace {

// PowerCut matches no check below: under it calls just go through, and only the count of unflushed
// files is of interest.
FaultyFiles::Fault fault;
// Non-null while a FaultyFiles lives, which is how the constructor notices a second one.
sqlite3_vfs* real = nullptr;
int unflushedFiles = 0;

// Our file, with the real one behind it in the same allocation.
struct File {
  // Must stay first: SQLite knows only this address, and the casts below turn it back into a File.
  sqlite3_file base;
  bool mainDb;
  bool unflushed;
};
// Rounds up to the strictest alignment, so that the real file's struct can start there: with
// alignment 16, a size of 16 stays 16 and 24 would become 32.
constexpr size_t kRealOffset = (sizeof(File) + alignof(std::max_align_t) - 1) /
                               alignof(std::max_align_t) * alignof(std::max_align_t);

sqlite3_file* Real(sqlite3_file* f) {
  return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + kRealOffset);
}
bool MainDb(sqlite3_file* f) {
  return reinterpret_cast<File*>(f)->mainDb;
}
bool Is(FaultyFiles::Fault f) {
  return fault == f;
}
// Counts changes of the mark, not writes: two writes to one file add 1 in all, and its next
// successful sync takes that 1 away.
void MarkUnflushed(sqlite3_file* f, bool unflushed) {
  bool& mark = reinterpret_cast<File*>(f)->unflushed;
  if (mark != unflushed) unflushedFiles += unflushed ? 1 : -1;
  mark = unflushed;
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
  if (MainDb(f) && Is(FaultyFiles::Fault::ReadError)) {
    // The store's error is expected to carry the system's reason too, here "Input/output error",
    // so errno is set along with the code.
    errno = EIO;
    return SQLITE_IOERR_READ;
  }
  return Real(f)->pMethods->xRead(Real(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // No MainDb check: a full disk refuses the log and journal files as well.
  if (Is(FaultyFiles::Fault::DiskFull)) {
    errno = ENOSPC;
    return SQLITE_FULL;
  }
  const int rc = Real(f)->pMethods->xWrite(Real(f), data, amount, offset);
  if (rc == SQLITE_OK) MarkUnflushed(f, true);
  return rc;
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  const int rc = Real(f)->pMethods->xTruncate(Real(f), size);
  if (rc == SQLITE_OK) MarkUnflushed(f, true);
  return rc;
}
int Sync(sqlite3_file* f, int flags) {
  const int rc = Real(f)->pMethods->xSync(Real(f), flags);
  if (rc == SQLITE_OK) MarkUnflushed(f, false);
  return rc;
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  // Only taking a lock is refused; Unlock still forwards, so a lock held before the strike can be
  // released.
  if (MainDb(f) && Is(FaultyFiles::Fault::Locked)) return SQLITE_BUSY;
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* held) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), held);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** at) {
  if (Is(FaultyFiles::Fault::SharedMemoryFull)) {
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
  }
  return Real(f)->pMethods->xShmMap(Real(f), page, pageSize, extend, at);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** at) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, at);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* at) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, at);
}

// Version 3 tells SQLite that the table reaches to xUnfetch. Entries are positional and must keep
// the order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  f->pMethods = nullptr;  // SQLite closes only what opened
  if (mainDb && Is(FaultyFiles::Fault::DenyOpen)) {
    errno = EACCES;
    return SQLITE_CANTOPEN;
  }
  if (mainDb && Is(FaultyFiles::Fault::RefuseOpen)) return SQLITE_PERM;
  if (mainDb && Is(FaultyFiles::Fault::ReadOnly))
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  const int rc = real->xOpen(real, name, Real(f), flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  reinterpret_cast<File*>(f)->mainDb = mainDb;
  reinterpret_cast<File*>(f)->unflushed = false;
  f->pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  return real->xAccess(real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return real->xFullPathname(real, name, size, out);
}

}  // namespace

// Copying the real VFS keeps the entries not replaced below working. A second instance throws
// before it changes any global, so the first is undisturbed.
FaultyFiles::FaultyFiles(Fault f) : real_(sqlite3_vfs_find(nullptr)), layer_(*real_) {
  if (real) throw std::logic_error("one FaultyFiles at a time");
  fault = f;
  real = real_;
  unflushedFiles = 0;
  layer_.zName = "faulty";
  // SQLite allocates this many bytes per file: room for our File and the real one behind it.
  layer_.szOsFile = static_cast<int>(kRealOffset) + real_->szOsFile;
  layer_.pNext = nullptr;
  layer_.xOpen = Open;
  layer_.xDelete = Delete;
  layer_.xAccess = Access;
  layer_.xFullPathname = FullPathname;
  sqlite3_vfs_register(&layer_, 1);
}

// A connection keeps a pointer to the VFS it was opened with, so stores opened through the layer
// must be closed first.
FaultyFiles::~FaultyFiles() {
  sqlite3_vfs_unregister(&layer_);
  sqlite3_vfs_register(real_, 1);
  real = nullptr;
}

// Felt from the next file call on, since each check reads the global; faults of opening touch only
// later opens.
void FaultyFiles::Strike(Fault f) {
  fault = f;
}

bool FaultyFiles::Unflushed() const {
  return unflushedFiles > 0;
}
