#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/core/result.h"

namespace engine {

// The text of a regular file of at most `maxBytes`. A device, a pipe, a socket or a folder is
// refused before it is opened (and again once it is open, should it have been swapped), so a
// read never waits on a writer nor goes on without end. The reason alone is the error ("not a
// regular file but a pipe", "larger than 65536 bytes"); the caller names the file.
Result<std::string> ReadRegularFile(const std::filesystem::path& file, size_t maxBytes);

// The text of data file `name` of `folder`: once every link is resolved, a regular file below
// the folder (itself resolved), of at most `maxBytes`. A name that leads elsewhere, through
// "..", an absolute path or a link, is refused as a device is. The error is the reason with the
// path ("cannot be read (PATH)", "not a regular file but a device (PATH)"); the caller names it.
Result<std::string> ReadDataFile(const std::filesystem::path& folder,
                                 const std::filesystem::path& name, size_t maxBytes);

// True when `name` is a relative path without "..": a file of the folder it is read from, as a
// data file that names another must.
bool NamesAFileInside(const std::string& name);

}  // namespace engine
