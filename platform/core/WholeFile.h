#pragma once

#include <filesystem>
#include <string>

// Reads the whole file at `path` into `bytes`. Returns 0, or the errno of the failure: `opened`
// tells whether opening (false) or reading (true) failed; after a read failure `bytes` holds what
// was read before it. A folder counts as a file that cannot be opened (EISDIR).
int readWholeFile(const std::filesystem::path &path, std::string &bytes, bool &opened);
