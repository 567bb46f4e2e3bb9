<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HF, &amp;Ereignisse gesamt</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HF, &amp;VES gesamt</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>HF, VES ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>HF, VES CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>HF, VES RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>HF, VES BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>HF, HFm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HF, VES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>HF, &amp;SVES gesamt</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>HF, SVES ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>HF, SVES CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>HF, SVES RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>HF, HFmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>HF, PAUSE</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HF, SVES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>HF, &amp;manuell</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>HF, &amp;Volldarstellung</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HF, &amp;Artefakte</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HF, zum Drucken</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>HF, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>HF, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;EKG-Signal</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Gemitteltes EKG</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ktopes EKG</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>&amp;RR-HF-Variabilität</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>Gruppen &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Neue Analyse, schnell</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Sonstiges</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ischämielast</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>&amp;Kommentar bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>Signal&amp;qualität</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Batterie</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektrode AN-AUS</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivieren...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Verzeichnisse...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parameter...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farben...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>&amp;Hardware-Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>&amp;Archiv-Einstellungen...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>&amp;Druckereinrichtung...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Inhalt	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>&amp;HF-Trend</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;ST-Trend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 Niveau, CH1 Steigung</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 Niveau, CH2 Steigung</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 Niveau, CH2 Niveau</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Formen</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>EKG &amp;voll</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Ereignisse</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Patient</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Bitte Patientendaten laden!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Das aktuelle Datenverzeichnis ist nicht beschreibbar, vermutlich ist der Datenträger voll oder schreibgeschützt.
 Bitte wählen Sie ein anderes Datenverzeichnis auf einem anderen Datenträger!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Die Datenbank fasst weniger als 1000 Aufzeichnungen.
 Bitte wählen Sie ein anderes Datenverzeichnis oder entfernen Sie Aufzeichnungen!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU LANGZEIT-EKG-SYSTEM MIT VOLLDARSTELLUNG </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Langzeit-EKG-System mit Volldarstellung

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>IRDA-Box nicht gefunden!
Bitte prüfen Sie die Verbindungen und die HARDWARE-EINSTELLUNGEN!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Die serielle Schnittstelle kann nicht geöffnet werden!
Sie wird von einem anderen Programm belegt
oder ist nicht installiert.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Virovu-Lesefehler</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Die angezeigte Aufzeichnung enthält nicht gespeicherte Änderungen.
Das Auslesen des Rekorders ersetzt sie, die Änderungen gehen verloren.
Rekorder trotzdem auslesen?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>SUCHE</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>LESEN ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>KOMMUNIKATIONSFEHLER !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>IRDA-Modul nicht gefunden!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Die Übertragung war nicht erfolgreich!
Bitte wiederholen!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Schnittstelle kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Auslesen  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Auslesen  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Auslesen  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
