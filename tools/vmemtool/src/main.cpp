// vmemtool: stands in for the recorder (synthetic recordings), brings WFDB
// records in, inspects recordings and exports their annotations.
#include "cli_args.h"

#include "compare/compare_command.h"
#include "compare/st_compare_command.h"
#include "vmemtool/batch.h"
#include "vmemtool/commands.h"
#include "vmemtool/rhythm_check.h"

#include "platform/files.h"
#include "platform/program_info.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const char* kUsage =
    "usage:\n"
    "  vmemtool synth -o DIR [--hours H] [--seed S] [--start \"YYYY-MM-DD hh:mm:ss\"]\n"
    "                 [--scale 0..3] [--script FILE] [--kind ordinary|extended] [--table FILE]\n"
    "                 [PATIENT]\n"
    "  vmemtool import RECORD -o DIR [--start ...] [--scale auto|0..3] [PATIENT]\n"
    "                 [--annotator atr] [--kind ordinary|extended] [--table FILE]\n"
    "                 [--channels A,B] [--ann FILE]   (RECORD: WFDB, EDF/EDF+ or ISHNE)\n"
    "  vmemtool info FILE [--json] [--table FILE]\n"
    "  vmemtool annot FILE -o OUT [--freq F] [--annotator atr]\n"
    "  vmemtool mktable [DIR ...] [-o FILE] [--synth-hours H] [--seed S]\n"
    "  vmemtool export FILE -o OUT [--format edf,wfdb,csv] [--wfdb-format 212|16]\n"
    "                 (OUT.edf; OUT.hea/.dat/.atr; csv: OUT/beats.csv, OUT/events.csv)\n"
    "  vmemtool batch IN_DIR OUT_DIR [-j N] [--sshlogin HOSTS]\n"
    "  vmemtool compare REF TEST [REF TEST ...] [--window 0.15] [--start 300] [--json]\n"
    "                 [--test-fs HZ]\n"
    "  vmemtool stcompare DIR [DIR ...]\n"
    "  vmemtool rhythmcheck REC [REC ...] [--start 300] [--tachy 150] [--pause 480]\n"
    "                 [--prematurity 20] [--af-ectopic-limit X] [--json]\n"
    "PATIENT (block 1 of the recording; empty or 0 when not given):\n"
    "  --name NAME  --born YYYY-MM-DD|DD.MM.YYYY  --height CM  --weight KG\n"
    "  --sex male|female (default male)  --id ID (at most 17 characters; above 12\n"
    "  the name may have at most 24)\n";

int finish(const vmem::CommandResult& r) {
    std::fputs(r.message.c_str(), r.ok ? stdout : stderr);
    if (!r.message.empty() && r.message.back() != '\n') std::fputc('\n', r.ok ? stdout : stderr);
    return r.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto done = plat::answer_help_or_version(argc, argv, "vmemtool", kUsage)) return *done;
    plat::keep_new_files_private();
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // The comparison has its own front end; it skips the command name itself.
    if (command == "compare") return cmp::run_compare(argc - 1, argv + 1);
    if (command == "stcompare") return cmp::run_st_compare(argc - 1, argv + 1);
    if (command == "rhythmcheck")
        return vmem::run_rhythm_check(std::vector<std::string>(argv + 2, argv + argc), std::cout,
                                      std::cerr);
    vmem::CliArgs args(argc - 2, argv + 2);
    vmem::CommandResult r;
    if (command == "synth")
        r = vmem::parse_synth(args);
    else if (command == "import")
        r = vmem::parse_import(args);
    else if (command == "info")
        r = vmem::parse_info(args);
    else if (command == "annot")
        r = vmem::parse_annot(args);
    else if (command == "mktable")
        r = vmem::parse_mktable(args);
    else if (command == "export")
        r = vmem::parse_export(args);
    else if (command == "batch")
        r = vmem::parse_batch(args);
    else if (command == "batch-job" && argc == 5) // one record of a batch (run by GNU parallel)
        r = vmem::run_batch_job(argv[2], argv[3], argv[4]);
    else {
        std::fprintf(stderr, "vmemtool: unknown command \"%s\"\n%s", command.c_str(), kUsage);
        return 2;
    }
    return finish(r);
}
