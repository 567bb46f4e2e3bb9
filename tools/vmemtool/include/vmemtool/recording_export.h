#pragma once
// An analysed recording in the exchange formats other programs read:
//
// EDF+ (OUT.edf): signals "ECG1" and "ECG2" at 50 Hz in mV (digital value =
// sample - 128, so one digital step is the recording's amplitude step), in
// 1-s data records, and an "EDF Annotations" signal with every beat ("N",
// "S", "V", "Q"), every event (its kind name with its duration) and every AF
// episode ("(AFIB" with its duration).
//
// WFDB (OUT.hea, OUT.dat, OUT.atr): two signals at 50 Hz in format 16 or
// 212 (sample - 128; gain = ADC units per mV), the header's base time and
// date from the recording's start, checksums and initial values; MIT
// annotations at 50 Hz: the beats (N, S, V, Q), rhythm changes (code +,
// aux "(AFIB", "(VT" for ventricular runs and tachycardias, "(SVTA" for
// supraventricular ones, "(B" for bigeminy, "(N" when none holds) and the
// other events as comment annotations (code ") whose aux is the kind name.
#include "vmemtool/analysed_recording.h"

#include "exchange/edf.h"
#include "wfdb/annotation.h"

#include <string>
#include <vector>

namespace vmem {

xchg::EdfWriteInput edf_export_input(const AnalysedRecording& r,
                                     std::vector<std::int16_t>& digital1,
                                     std::vector<std::int16_t>& digital2);

// The annotations of the WFDB export at `frequency_hz`, in time order.
std::vector<wfdb::Annotation> wfdb_export_annotations(const AnalysedRecording& r,
                                                      double frequency_hz);

// OUT.edf. False with a message naming the file.
bool write_edf_export(const AnalysedRecording& r, const std::string& out, std::string& error);

// OUT.hea, OUT.dat (format 16 or 212) and OUT.atr.
bool write_wfdb_export(const AnalysedRecording& r, const std::string& out, int format,
                       std::string& error);

} // namespace vmem
