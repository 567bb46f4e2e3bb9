// Front end of `vmemtool stcompare`:
//
//   stcompare DIR [DIR ...]
//
// Each DIR holds a synthetic recording analysed in place (DIR/virovu.mem)
// and its DIR/st_truth.csv from `vmemtool synth`. Prints, per DIR, the
// episodes' stored shifts against the script and the level and slope errors
// (rules in compare/st_comparison.h), then the same over all DIRs.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace cmp {

// Exit status 0 on success, 2 on a usage error, 1 when a file cannot be read.
int run_st_compare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// argv[0] is the subcommand name ("stcompare"); the directories follow it.
int run_st_compare(int argc, char** argv);

} // namespace cmp
