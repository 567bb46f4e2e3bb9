/*
 * Turns the result code of a failed start into the text to show. Only the not-found text (code 2)
 * quotes the program file name.
 */
#include "hookup_errors.h"

namespace virovu {

std::string start_failure_text(int code, const std::string& program_file) {
    // Codes with no case of their own, such as 1, 4, 7, 9, 17, 18, negatives and anything above
    // 20, all give the default text.
    switch (code) {
    case 0:
        return "System was out of memory, executable file was corrupt, or relocations were "
               "invalid.";
    case 2:
        // With program_file "hookup" this reads: File was not found "hookup".
        return "File was not found \"" + program_file + "\".";
    case 3:
        return "Path was not found.";
    case 5:
        // The start was refused for want of permission (EACCES, EPERM, ETXTBSY).
        return "Permission was denied: the program file may not be executed, or a file or "
               "folder it needs is protected.";
    case 6:
        return "Library required separate data segments for each task.";
    case 8:
        return "There was insufficient memory to start the application.";
    case 10:
        return "Windows version was incorrect.";
    case 11:
        // ENOEXEC and the like: the file is there but is no program of this system.
        return "Executable file was invalid. Either it is not a program for this system or the "
               "program file is damaged.";
    case 12:
        return "Application was designed for a different operating system.";
    case 13:
        return "Application was designed for MS-DOS 4.0.";
    case 14:
        return "Type of executable file was unknown.";
    case 15:
        return "Attempt was made to load a real-mode application (developed for an earlier version "
               "of Windows).";
    case 16:
        return "Attempt was made to load a second instance of an executable file containing "
               "multiple data segments that were not marked read-only.";
    case 19:
        return "Attempt was made to load a compressed executable file. The file must be "
               "decompressed before it can be loaded.";
    case 20:
        return "Dynamic-link library (DLL) file was invalid. One of the DLLs required to run this "
               "application was corrupt.";
    default:
        return "Application requires 32-bit extensions.";
    }
}

} // namespace virovu
