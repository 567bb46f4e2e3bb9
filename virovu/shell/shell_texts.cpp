#include "shell_texts.h"

namespace virovu {

namespace {

ui::Key key(Text id) {
    switch (id) {
    case Text::Attention:
        return UI_TEXT("Shell", "Attention!");
    case Text::SaveChanges:
        return UI_TEXT("Shell", "Save the changes?");
    case Text::LoadPatientData:
        return UI_TEXT("Shell", "Load patient data, please!");
    case Text::DataDirNotWritable:
        return UI_TEXT("Shell", "The current data directory isn't writeable, probably the disk is full, or has "
               "write protection.\n Please, choose another data directory on another disk!");
    case Text::DatabaseFull:
        return UI_TEXT("Shell", "The database has only got less, than 1000 recordings.\n Please choose another "
               "data directory, or remove some recordings!");
    case Text::Title:
        return UI_TEXT("Shell", "FULL DISCLOSURE ECG VIROVU SYSTEM ");
    case Text::About:
        return UI_TEXT("Shell", "About");
    case Text::ProductLine:
        return UI_TEXT("Shell", "\nFull disclosure ECG holter system\n\n");
    case Text::IrdaBoxNotFound:
        return UI_TEXT("Shell", "IRDA box not found!\nPlease check connections and HARDWARE SETUP!");
    case Text::SerialPortBusy:
        return UI_TEXT("Shell", "Cannot open the serial port!\nThe port is engaged by other program\nor not "
               "installed.");
    case Text::ReadError:
        return UI_TEXT("Shell", "Virovu read error");
    case Text::ReadReplacesEdits:
        return UI_TEXT("Shell", "The recording shown has changes that are not saved.\nReading the recorder "
               "replaces it and the changes are lost.\nRead the recorder anyway?");
    case Text::NewAnalysisDropsEdits:
        return UI_TEXT("Shell", "This recording holds changes made by hand (relabelled beats, "
               "artefacts).\nA new analysis starts again from the ECG and discards them.\n"
               "Analyse it anew anyway?");
    }
    return {"Shell", ""};
}

} // namespace

std::string text(Text id, int language) {
    return ui::text(key(id), language);
}

} // namespace virovu
