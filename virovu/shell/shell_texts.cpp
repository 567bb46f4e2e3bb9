#include "shell_texts.h"

namespace virovu {

namespace {

const char* english(Text id) {
    switch (id) {
    case Text::Attention:
        return "Attention!";
    case Text::SaveChanges:
        return "Save the changes?";
    case Text::LoadPatientData:
        return "Load patient data, please!";
    case Text::DataDirNotWritable:
        return "The current data directory isn't writeable, probably the disk is full, or has "
               "write protection.\n Please, choose another data directory on another disk!";
    case Text::DatabaseFull:
        return "The database has only got less, than 1000 recordings.\n Please choose another "
               "data directory, or remove some recordings!";
    case Text::Title:
        return "FULL DISCLOSURE ECG VIROVU SYSTEM ";
    case Text::About:
        return "About";
    case Text::ProductLine:
        return "\nFull disclosure ECG holter system\n\n";
    case Text::IrdaBoxNotFound:
        return "IRDA box not found!\nPlease check connections and HARDWARE SETUP!";
    case Text::SerialPortBusy:
        return "Cannot open the serial port!\nThe port is engaged by other program\nor not "
               "installed.";
    case Text::ReadError:
        return "Virovu read error";
    case Text::ReadReplacesEdits:
        return "The recording shown has changes that are not saved.\nReading the recorder "
               "replaces it and the changes are lost.\nRead the recorder anyway?";
    }
    return "";
}

// Translations this program carries; everything else falls back to English.
const char* translated(Text id, int language) {
    if (language == 3 && id == Text::SaveChanges) return "\xC3\x84nderungen speichern?";
    return nullptr;
}

} // namespace

std::string text(Text id, int language) {
    if (const char* t = translated(id, language)) return t;
    return english(id);
}

} // namespace virovu
