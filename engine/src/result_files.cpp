#include "engine/result_files.h"

#include "common/le_bytes.h"
#include <platform/temp_file.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

void put_u32(Bytes& out, std::uint32_t v) {
    out.resize(out.size() + 4);
    rec::detail::put_u32(&out[out.size() - 4], v);
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Bytes encode_u32_list(std::span<const std::uint32_t> values) {
    Bytes out;
    out.reserve(values.size() * 4);
    for (std::uint32_t v : values) put_u32(out, v);
    return out;
}

Bytes encode_repr_qrs(std::span<const FormRecord> forms) {
    const std::size_t n = std::min<std::size_t>(forms.size(), 255);
    Bytes out(kReprHeaderBytes, 0);
    out[0] = static_cast<std::uint8_t>(n);
    for (std::size_t f = 0; f < n; ++f) out.insert(out.end(), forms[f].begin(), forms[f].end());
    return out;
}

Bytes encode_reprf_qrs(std::span<const FormRecord> forms) {
    const std::size_t n = std::min(forms.size(), kMaxReprfForms);
    Bytes out(kReprfRecordsOffset, 0);
    out[0] = static_cast<std::uint8_t>(4 * n);
    for (std::size_t group = 0; group < 4; ++group)
        for (std::size_t f = 0; f < n; ++f) out[1 + group * n + f] = static_cast<std::uint8_t>(group);
    for (std::size_t f = 0; f < n; ++f) out.insert(out.end(), forms[f].begin(), forms[f].end());
    return out;
}

std::array<std::uint8_t, 60> expand_waveform(std::span<const std::uint8_t, 30> s) {
    std::array<std::uint8_t, 60> w{};
    for (int k = 0; k < 29; ++k) {
        w[2 * k] = s[k];
        w[2 * k + 1] = static_cast<std::uint8_t>((s[k] + s[k + 1]) / 2);
    }
    w[58] = w[59] = s[29];
    return w;
}

std::vector<FormsMemSlot> forms_mem_slots(std::span<const FormRecord> forms,
                                          std::span<const std::uint32_t> members,
                                          std::span<const int> form_classes) {
    std::vector<FormsMemSlot> slots;
    for (std::size_t f = 0; f < forms.size() && slots.size() < kFormsMemSlots; ++f) {
        FormsMemSlot s;
        s.members = f < members.size() ? members[f] : 0;
        s.ventricular = f < form_classes.size() && form_classes[f] == kFormVentricular;
        s.record = forms[f];
        slots.push_back(s);
    }
    return slots;
}

Bytes encode_forms_mem(int scale_code, std::span<const FormsMemSlot> slots,
                       std::span<const std::uint8_t> reprf_bytes) {
    rec::FormsMem file;
    file.scale_code = static_cast<std::uint8_t>(scale_code);
    file.count = std::min<std::size_t>(slots.size(), rec::kFormsMemSlots);
    for (std::size_t f = 0; f < file.count; ++f) {
        rec::FormsMemForm& form = file.forms[f];
        form.members = slots[f].members;
        form.ventricular = slots[f].ventricular;
        const FormRecord& r = slots[f].record;
        form.channel1 = expand_waveform(std::span<const std::uint8_t, 30>(r.data(), 30));
        form.channel2 = expand_waveform(std::span<const std::uint8_t, 30>(r.data() + 30, 30));
    }
    return rec::encode_forms_mem(file, reprf_bytes);
}

ParseStatus parse_reprf_qrs(std::span<const std::uint8_t> bytes, std::vector<FormRecord>& forms) {
    forms.clear();
    if (bytes.empty()) return ParseStatus::kInvalid;
    const std::size_t n = bytes[0] / 4;
    if (bytes.size() < kReprfRecordsOffset + n * kFormRecordBytes) return ParseStatus::kInvalid;
    for (std::size_t f = 0; f < n; ++f) {
        FormRecord r;
        std::copy_n(bytes.begin() + kReprfRecordsOffset + f * kFormRecordBytes, kFormRecordBytes, r.begin());
        forms.push_back(r);
    }
    return ParseStatus::kValid;
}

ParseStatus parse_repr_qrs(std::span<const std::uint8_t> bytes, std::vector<FormRecord>& forms) {
    forms.clear();
    if (bytes.empty()) return ParseStatus::kInvalid;
    const std::size_t n = bytes[0];
    if (bytes.size() < kReprHeaderBytes + n * kFormRecordBytes) return ParseStatus::kInvalid;
    for (std::size_t f = 0; f < n; ++f) {
        FormRecord r;
        std::copy_n(bytes.begin() + kReprHeaderBytes + f * kFormRecordBytes, kFormRecordBytes, r.begin());
        forms.push_back(r);
    }
    return ParseStatus::kValid;
}

FileStatus write_file_replacing(const std::string& path, std::span<const std::uint8_t> bytes,
                                const std::string& display_name) {
    const FileStatus failed{false, "Error while opening file: " + display_name};
    // A new unique name of our own beside the file (never a fixed name a
    // link could have been planted at), renamed into place while still open.
    const plat::TempFile t = plat::create_temp_file(path + ".new.");
    if (t.fd < 0) return failed;
    const bool ok = write_all(t.fd, bytes) && ::fsync(t.fd) == 0 &&
                    std::rename(t.path.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(t.path.c_str());
    ::close(t.fd);
    if (!ok) return failed;
    return {};
}

FileStatus write_qforms_tmp(const std::string& path, std::span<const std::uint32_t> class_values) {
    return write_file_replacing(path, encode_u32_list(class_values), "qforms.tmp");
}

FileStatus write_forms_qrs(const std::string& path, std::span<const std::uint8_t> class_bytes) {
    return write_file_replacing(path, class_bytes, "forms.qrs");
}

FileStatus write_repr_qrs(const std::string& path, std::span<const FormRecord> forms) {
    return write_file_replacing(path, encode_repr_qrs(forms), "repr.qrs");
}

FileStatus write_reprf_qrs(const std::string& path, std::span<const FormRecord> forms) {
    return write_file_replacing(path, encode_reprf_qrs(forms), "reprf.qrs");
}

FileStatus write_forms_mem(const std::string& path, int scale_code,
                           std::span<const FormsMemSlot> slots,
                           std::span<const std::uint8_t> reprf_bytes) {
    return write_file_replacing(path, encode_forms_mem(scale_code, slots, reprf_bytes), "forms.mem");
}

} // namespace engine
