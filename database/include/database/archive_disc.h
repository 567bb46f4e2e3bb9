#pragma once
// The archive medium as an optical disc: when the destination of the archive
// setup names a device ("/dev/sr0") or an image file ("stdio:/path/disc.iso",
// the tests' target), Archivate writes ARCHIV to it as an ISO 9660 image with
// Rock Ridge names through xorriso, and Validate reads the disc back into a
// scratch directory and compares that with ARCHIV.
#include "database/archive.h"

#include <string>

namespace db::archive {

bool is_disc_target(const std::string& destination);

// Writes ARCHIV (complete) to the disc; the database and ARCHIV unchanged.
Outcome write_disc(const std::string& dir, const std::string& target);

// Extracts the disc into a scratch directory under `scratch_parent`, runs
// validate against it and removes the scratch directory again.
Outcome validate_disc(const std::string& dir, const std::string& target,
                      const std::string& scratch_parent);

} // namespace db::archive
