#pragma once

#include <sqlite3.h>

// While one lives, every SQLite file of this process goes through a layer over the real one
// that fails the way a machine does, on the main database file (or, for a full disk, on every
// write), and that keeps count of the files holding writes not flushed yet. The store under test
// does not know: this layer is SQLite's default for the time. These faults stand in for what a test
// running as root cannot make happen: a file of another user, a read-only file, a lock another
// process holds, a full or failing disk.
class FaultyFiles {
 public:
  enum class Fault {
    DenyOpen,          // the file cannot be opened: no permission (EACCES)
    RefuseOpen,        // the file layer refuses it outright (SQLITE_PERM)
    ReadOnly,          // the file opens only for reading, as a file of mode 0444 does
    Locked,            // another process holds the file's lock and does not let go
    ReadError,         // every read of the file fails (EIO)
    SharedMemoryFull,  // the write-ahead log's shared-memory file cannot grow (ENOSPC)
    DiskFull,          // every write of any file fails (ENOSPC)
    PowerCut,          // nothing fails, but a power cut would lose what is not flushed yet
  };

  explicit FaultyFiles(Fault fault);
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;
  ~FaultyFiles();

  // The machine fails this way from now on, on files already open too.
  void Strike(Fault fault);

  // Whether an open file holds writes not flushed to the disk (fsync) since: what a power cut
  // at this moment would lose.
  bool Unflushed() const;

 private:
  sqlite3_vfs* real_;
  sqlite3_vfs layer_;
};
