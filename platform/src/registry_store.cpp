// The registry store: HKEY_CURRENT_USER string values kept in one text file.
//
// File format (one entry per line, UTF-8 agnostic: bytes are kept as given):
//   [Software\Norvesk\Zadovu Z4\Settings\AF Properties]
//   "LIMIT_X"="12"
// Names and values are quoted; inside quotes \\, \", \n, \r, \t and \xHH
// escape the bytes that could not stand there. Key paths and value names
// compare without regard to (ASCII) case and keep the first writer's spelling,
// as in the Windows registry.
//
// Location: $HOLTER_CONFIG_DIR/registry.txt when that variable is set (tests),
// else $XDG_CONFIG_HOME/holter-workstation/registry.txt, else
// ~/.config/holter-workstation/registry.txt. Writers serialise on
// registry.lock (flock) and replace the file atomically.
#include "platform/registry_store.h"

#include "fs_util.h"
#include "platform/files.h"
#include "platform/regular_file.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace plat {
namespace {

struct Value {
    std::string name;
    std::string data;
};
struct Key {
    std::string path; // normalised: components joined by '\', no empty ones
    std::vector<Value> values;
};
using Store = std::vector<Key>;

std::string store_directory() {
    if (std::string dir = detail::env_or_empty("HOLTER_CONFIG_DIR"); !dir.empty()) return dir;
    std::string base = detail::env_or_empty("XDG_CONFIG_HOME");
    if (base.empty() || base[0] != '/') base = detail::home_directory() + "/.config";
    return base + "/holter-workstation";
}

// "\\Software\\\\Norvesk\\" -> "Software\Norvesk": empty components dropped.
std::string normalise_key(std::string_view key_path) {
    std::string out;
    std::size_t start = 0;
    while (start <= key_path.size()) {
        std::size_t end = key_path.find('\\', start);
        if (end == std::string_view::npos) end = key_path.size();
        if (end > start) {
            if (!out.empty()) out += '\\';
            out.append(key_path.substr(start, end - start));
        }
        start = end + 1;
    }
    return out;
}

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '"')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (u < 0x20 || u == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else
            out += c;
    }
    return out + '"';
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Parses a quoted string starting at line[pos]; advances pos past the
// closing quote. Returns false on a malformed string.
bool unquote(const std::string& line, std::size_t& pos, std::string& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            ++pos;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++pos >= line.size()) return false;
        c = line[pos];
        if (c == 'n')
            out += '\n';
        else if (c == 'r')
            out += '\r';
        else if (c == 't')
            out += '\t';
        else if (c == 'x') {
            if (pos + 2 >= line.size()) return false;
            const int hi = hex_digit(line[pos + 1]), lo = hex_digit(line[pos + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            pos += 2;
        } else
            out += c;
    }
    return false;
}

// A malformed line is skipped; the rest of the store stays readable.
Store parse(std::istream& in) {
    Store store;
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[' && line.back() == ']') {
            store.push_back({normalise_key(std::string_view(line).substr(1, line.size() - 2)), {}});
            current = &store.back();
            continue;
        }
        Value v;
        std::size_t pos = 0;
        if (!current || !unquote(line, pos, v.name) || pos >= line.size() || line[pos] != '=')
            continue;
        ++pos;
        if (unquote(line, pos, v.data) && pos == line.size())
            current->values.push_back(std::move(v));
    }
    return store;
}

std::string serialise(const Store& store) {
    std::string out = "# holter-workstation registry store (HKEY_CURRENT_USER)\n";
    for (const Key& key : store) {
        out += "[" + key.path + "]\n";
        for (const Value& v : key.values)
            out += quote(v.name) + "=" + quote(v.data) + "\n";
    }
    return out;
}

// The store of one user's settings: a regular file of at most this size
// (a FIFO or a huge file in its place is not read).
constexpr std::uint64_t kMaxStoreBytes = 16u << 20;

Store load(const std::string& file) {
    const RegularFileRead f = read_regular_file(file, kMaxStoreBytes);
    if (f.status != RegularFileStatus::ok) return Store{};
    std::istringstream in(f.bytes);
    return parse(in);
}

Key* find_key(Store& store, const std::string& path) {
    for (Key& k : store)
        if (detail::equal_nocase(k.path, path)) return &k;
    return nullptr;
}

Value* find_value(Key& key, const std::string& name) {
    for (Value& v : key.values)
        if (detail::equal_nocase(v.name, name)) return &v;
    return nullptr;
}

// Holds an exclusive flock on the store's lock file for its lifetime.
class StoreLock {
  public:
    explicit StoreLock(const std::string& dir)
        : fd_(::open((dir + "/registry.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~StoreLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_;
};

} // namespace

bool registry_set_strings(std::string_view key_path,
                          std::span<const std::pair<std::string_view, std::string>> values) {
    const std::string path = normalise_key(key_path);
    if (path.find_first_of("\n\r]") != std::string::npos) return false; // cannot stand in a header
    const std::string dir = store_directory();
    if (!detail::make_dirs(dir, 0700)) return false;
    const StoreLock lock(dir);
    if (!lock.held()) return false;
    const std::string file = dir + "/registry.txt";
    Store store = load(file);
    Key* key = find_key(store, path);
    if (!key) {
        store.push_back({path, {}});
        key = &store.back();
    }
    for (const auto& [name, value] : values) {
        if (Value* v = find_value(*key, std::string(name)))
            v->data = value;
        else
            key->values.push_back({std::string(name), value});
    }
    return write_file_atomic(file, serialise(store));
}

bool registry_set_string(std::string_view key_path, std::string_view name, std::string_view value) {
    const std::pair<std::string_view, std::string> one{name, std::string(value)};
    return registry_set_strings(key_path, {&one, 1});
}

std::optional<std::string> registry_get_string(std::string_view key_path, std::string_view name) {
    Store store = load(store_directory() + "/registry.txt");
    Key* key = find_key(store, normalise_key(key_path));
    if (!key) return std::nullopt;
    if (const Value* v = find_value(*key, std::string(name))) return v->data;
    return std::nullopt;
}

} // namespace plat
