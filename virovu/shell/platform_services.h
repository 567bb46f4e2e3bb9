#pragma once
// What the shell asks of the operating system, behind one interface so that
// the command logic runs in tests without processes, windows or a bus.
// The program's implementation (platform_bridge.h) forwards to plat::.
#include <cstdint>
#include <optional>
#include <string>

namespace virovu {

enum class BoxButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class BoxIcon { None, Information, Exclamation, Stop };
enum class BoxAnswer { Ok, Yes, No, Cancel };

class PlatformServices {
  public:
    virtual ~PlatformServices() = default;

    // One message box: text, caption and buttons exactly as given.
    virtual BoxAnswer message_box(const std::string& text, const std::string& caption,
                                  BoxButtons buttons, BoxIcon icon) = 0;
    // The shell's "open" of a program file with a parameter string; returns
    // the Windows-style result code (above 32 = started; 2 = not found, ...).
    // An empty path is a program that was not found at start.
    virtual int open_program(const std::string& path, const std::string& parameters) = 0;
    // A plain process start without a command line (the analysis engine).
    virtual bool start_program(const std::string& path) = 0;
    // The bus handle of the main window, as passed on command lines.
    virtual std::int32_t own_handle() const = 0;
    virtual void broadcast(std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) = 0;
    virtual void beep() = 0;
    // False on machines where this process may not drive the port registers
    // (the older recorder kinds are refused there).
    virtual bool direct_port_io_available() = 0;
    virtual std::optional<std::uint64_t> free_bytes(const std::string& dir) = 0;
    virtual bool probe_writable(const std::string& dir) = 0;
};

} // namespace virovu
