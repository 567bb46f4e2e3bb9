#pragma once
// Command-line parsing of the vmemtool subcommands into their options; each
// parse_* runs the command and returns its result (a usage error names the
// command and the bad argument).
#include "vmemtool/commands.h"

#include <map>
#include <string>
#include <vector>

namespace vmem {

class CliArgs {
  public:
    CliArgs(int argc, char** argv) : args_(argv, argv + argc) {}

    // Splits into options (which take a value unless listed in `flags`) and
    // positional arguments; false with a message on a missing value or an
    // option not in `known`.
    bool split(const std::vector<std::string>& known, const std::vector<std::string>& flags,
               std::string& error);
    bool has(const std::string& option) const { return options_.count(option) != 0; }
    std::string value(const std::string& option, const std::string& fallback = "") const;
    const std::vector<std::string>& positional() const { return positional_; }

  private:
    std::vector<std::string> args_;
    std::map<std::string, std::string> options_;
    std::vector<std::string> positional_;
};

CommandResult parse_synth(CliArgs& args);
CommandResult parse_import(CliArgs& args);
CommandResult parse_info(CliArgs& args);
CommandResult parse_annot(CliArgs& args);
CommandResult parse_mktable(CliArgs& args);
CommandResult parse_export(CliArgs& args);

} // namespace vmem
