/*
 * Keeps preferences in a map in memory that answers the typed reads, backed by an optional SQLite
 * file. A single write goes to the file first and reaches memory only if the file took it. Inside
 * a batch the order is reversed: memory changes at once, with the old values noted, and the
 * outermost Batch sends the writes to the file in one transaction at the end. When that fails,
 * memory is put back to match the file. refusal_ holds the last file error until the file next
 * takes a write, and refusals_ counts such errors.
 */
#include "platform/store/preference_store.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/log.h"
#include "platform/store/move_aside.h"
#include "platform/store/prefs_file.h"

namespace engine {

namespace {

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  // Does not follow links, so a dangling link counts as there; so does a path whose status cannot
  // be read.
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

std::string Named(const std::filesystem::path& file) {
  return "Preference store " + file.string();
}

// The machine keeps us from the file (permissions, a read-only file, space, a lock held too
// long, a failing disk): nothing says the file is bad, so it stays as it is for the next run.
Error CannotUse(const std::filesystem::path& file, bool existed, const SqliteError& e) {
  std::string reason = e.reason();
  if (e.busy()) reason += "; another program holds the file";
  return Fail(Named(file) + (existed ? " cannot be opened (" : " cannot be made (") + reason +
              (existed ? "); the file is left as it is" : ")"));
}

// The file is there but is no preference file of ours: keep it for a post-mortem and start
// over, so one bad file never costs more than the data it already lost.
Result<std::unique_ptr<PrefsFile>> Replace(const std::filesystem::path& file,
                                           const std::string& reason) {
  const Result<std::filesystem::path> moved = MoveAside(file);
  if (!moved)
    return Fail(Named(file) + " is unusable (" + reason + ") and cannot be moved aside (" +
                moved.error() + "); it is left as it is");
  try {
    auto fresh = std::make_unique<PrefsFile>(file);
    Log::Error(Named(file) + " is unusable (" + reason + "); moved it to " + moved->string() +
               " and starting empty");
    return fresh;
  } catch (const SqliteError& e) {
    return Fail(Named(file) + " is unusable (" + reason + "); moved it to " + moved->string() +
                ", but no new one can be made (" + e.reason() + ")");
  }
}

}  // namespace

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::Open(const std::filesystem::path& file) {
  if (file.has_parent_path()) {
    std::error_code made;
    std::filesystem::create_directories(file.parent_path(), made);
    if (made)
      return Fail(Named(file) + " cannot be made (its folder cannot be made: " + made.message() +
                  ")");
  }
  // Asked before opening, which can create the file: CannotUse words its message by it.
  const bool existed = Exists(file);
  std::unique_ptr<PrefsFile> opened;
  PrefsFile::Rows rows;
  try {
    opened = std::make_unique<PrefsFile>(file);
    rows = opened->Load();
  } catch (const SqliteError& e) {
    // Load may have failed with the file open; it is let go before Replace renames the file.
    opened.reset();
    if (!e.damaged()) return CannotUse(file, existed, e);
    rows = {};
    Result<std::unique_ptr<PrefsFile>> fresh = Replace(file, e.reason());
    if (!fresh) return Fail(fresh.error());
    opened = std::move(*fresh);
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(file, std::move(opened)));
  for (auto& [key, value] : rows.good)
    store->values_.insert_or_assign(std::move(key), std::move(value));
  store->badRows_ = std::move(rows.bad);
  std::sort(store->badRows_.begin(), store->badRows_.end(),
            [](const BadRow& a, const BadRow& b) { return a.key < b.key; });
  return store;
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore({}, nullptr));
}

PreferenceStore::PreferenceStore(std::filesystem::path path, std::unique_ptr<PrefsFile> file)
    : path_(std::move(path)), file_(std::move(file)) {}

PreferenceStore::~PreferenceStore() = default;

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A value of another type is not converted: a key holding the float 3 gives the fallback here,
  // though HasKey says true.
  const auto* value = std::get_if<int32_t>(&it->second);
  return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* value = std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it != values_.end())
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
  return std::string(fallback);
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

bool PreferenceStore::SetInt(std::string_view key, int32_t value) {
  return Apply({false, std::string(key), std::optional<PrefValue>(std::in_place, value)});
}

bool PreferenceStore::SetFloat(std::string_view key, float value) {
  // The file could not give it back: it would load as absent.
  if (!std::isfinite(value)) {
    Log::Error("Preference store " + (path_.empty() ? "in memory" : path_.string()) +
               ": refusing \"" + std::string(key) + "\" = " + ValueText(value) +
               ", no finite number");
    // Returns before Apply, so a batch does not record the write, and refusal_ and refusals_ stay
    // as they are.
    return false;
  }
  return Apply({false, std::string(key), std::optional<PrefValue>(std::in_place, value)});
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Apply(
      {false, std::string(key), std::optional<PrefValue>(std::in_place, std::string(value))});
}

bool PreferenceStore::DeleteKey(std::string_view key) {
  // Sent even for a key absent from memory, since the file may hold a bad row under it.
  return Apply({false, std::string(key), std::nullopt});
}

bool PreferenceStore::DeleteAll() {
  return Apply({true, {}, std::nullopt});
}

bool PreferenceStore::Batch(const std::function<void()>& writes) {
  // A nested batch joins the outer one; true here does not mean the file has the writes, as the
  // outer commit can still fail.
  if (batch_) {
    writes();
    return true;
  }
  batch_.emplace();
  try {
    writes();
  } catch (...) {
    // The actions put off by AfterCommit are dropped along with the writes.
    PendingBatch abandoned = std::move(*batch_);
    batch_.reset();
    Undo(abandoned);
    throw;
  }
  // batch_ is emptied first, so that a write or AfterCommit made by an action below acts at once
  // and does not join the finished batch.
  PendingBatch done = std::move(*batch_);
  batch_.reset();
  if (done.writes.empty() || !file_) {
    for (const auto& action : done.afterCommit) action();
    return true;
  }
  try {
    file_->Begin();
    for (const Write& write : done.writes) SendToFile(write);
    file_->Commit();
  } catch (const SqliteError& e) {
    file_->Rollback();
    // Memory already shows the writes; without this it would differ from the file, which has
    // rolled them back. The AfterCommit actions do not run.
    Undo(done);
    refusal_ = e.what();
    ++refusals_;
    Log::Error("Preference store " + path_.string() + ": cannot commit a batch of " +
               std::to_string(done.writes.size()) + " writes (" + e.what() + ")");
    return false;
  }
  refusal_.clear();
  // Not earlier: until the commit the bad rows are still in the file.
  for (const Write& write : done.writes) ForgetBadRow(write);
  for (const auto& action : done.afterCommit) action();
  return true;
}

void PreferenceStore::AfterCommit(std::function<void()> action) {
  if (batch_) {
    batch_->afterCommit.push_back(std::move(action));
  } else {
    action();
  }
}

// Finds out whether the file takes writes, without changing the values in memory. A failure counts
// as a refusal, a success clears the last one.
bool PreferenceStore::TryWriting() {
  if (!file_) return true;
  try {
    file_->Rewrite();
  } catch (const SqliteError& e) {
    file_->Rollback();
    refusal_ = e.what();
    ++refusals_;
    return false;
  }
  refusal_.clear();
  return true;
}

std::vector<PreferenceStore::Entry> PreferenceStore::Entries() const {
  std::vector<Entry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_)
    entries.push_back({key, TypeOf(value), ValueText(value)});
  // Sorted so that a listing does not depend on the map's own order.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return entries;
}

Result<std::optional<PrefValue>> PreferenceStore::ReadBack(std::string_view key) const {
  if (!file_) {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second);
  }
  try {
    // During a batch this is still the value from before it, since the writes wait for the commit.
    return file_->Get(key);
  } catch (const SqliteError& e) {
    return Fail(Named(path_) + " cannot be read (" + e.reason() + ")");
  }
}

bool PreferenceStore::Apply(Write write) {
  if (write.value) {
    auto it = values_.find(write.key);
    // Chooses between Update and Put by what memory holds just before this write, earlier writes
    // of the batch included. An int 3 set to 4 keeps its type; if the same batch deleted the key
    // first, it is absent and the write goes through Put.
    write.keepsType = it != values_.end() && it->second.index() == write.value->index();
  }
  if (batch_) {
    ApplyToMemory(write, &*batch_);
    batch_->writes.push_back(std::move(write));
    return true;
  }
  if (!file_) {
    ApplyToMemory(write, nullptr);
    return true;
  }
  try {
    SendToFile(write);
  } catch (const SqliteError& e) {
    std::string what =
        write.wipe ? "cannot delete every key" : "cannot write \"" + write.key + "\"";
    refusal_ = e.what();
    ++refusals_;
    Log::Error("Preference store " + path_.string() + ": " + what + " (" + e.what() + ")");
    return false;
  }
  refusal_.clear();
  ApplyToMemory(write, nullptr);
  ForgetBadRow(write);
  return true;
}

void PreferenceStore::ForgetBadRow(const Write& write) {
  // The write has replaced or removed these rows in the file, so they are no longer listed as bad.
  if (write.wipe)
    badRows_.clear();
  else
    std::erase_if(badRows_, [&](const BadRow& row) { return row.key == write.key; });
}

void PreferenceStore::ApplyToMemory(const Write& write, PendingBatch* batch) {
  if (write.wipe) {
    if (batch)
      for (const auto& [key, value] : values_) batch->undo.emplace_back(key, value);
    values_.clear();
    return;
  }
  auto it = values_.find(write.key);
  // Noted before the change; nullopt records that the key was absent, so Undo erases it.
  if (batch)
    batch->undo.emplace_back(
        write.key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
  if (!write.value) {
    if (it != values_.end()) values_.erase(it);
  } else if (it != values_.end()) {
    it->second = *write.value;
  } else {
    values_.emplace(write.key, *write.value);
  }
}

void PreferenceStore::SendToFile(const Write& write) {
  // Tested first: a wipe has no value either, and would otherwise pass for the removal of an empty
  // key.
  if (write.wipe)
    file_->RemoveAll();
  else if (write.value && write.keepsType)
    file_->Update(write.key, *write.value);
  else if (write.value)
    file_->Put(write.key, *write.value);
  else
    file_->Remove(write.key);
}

void PreferenceStore::Undo(PendingBatch& batch) {
  // Backwards, because a key written twice has two entries. From 1, set to 2 and then 3, it notes
  // 1 and 2; going back restores 2, then 1, while going forward would leave 2.
  for (auto it = batch.undo.rbegin(); it != batch.undo.rend(); ++it) {
    if (it->second)
      values_.insert_or_assign(std::move(it->first), std::move(*it->second));
    else
      values_.erase(it->first);
  }
}

}  // namespace engine
