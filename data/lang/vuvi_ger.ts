<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>In das aktuelle Datenverzeichnis kann nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Auf dem aktuellen Laufwerk ist nicht genug Platz für eine sichere Archivierung!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>Im aktuellen Datenverzeichnis ist keine Datenbank, oder sie ist beschädigt!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Es ist nicht das richtige Datenverzeichnis gewählt!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Fehler bei der Prüfung!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Schließen Sie alle laufenden Anwendungen und versuchen Sie es erneut!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Wenn die Prüfung auch diesmal nicht gelingt, wiederholen Sie die Archivierung!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Prüfung erfolgreich.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Das Archivverzeichnis ist fertig.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Auf CD kopieren.
	Schließen Sie das Programm und kopieren Sie den Inhalt des Verzeichnisses %s auf die CD. Lassen Sie die CD im Laufwerk!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Einstellung prüfen.
	Starten Sie das Programm erneut und stellen Sie sicher, dass das unter %s gewählte Verzeichnis auf das Kopierziel zeigt!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Prüfung.
	Wählen Sie den Menüpunkt %s und drücken Sie die Schaltfläche %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archivierung</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Fehler bei der Archivierung!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Bitte prüfen Sie, ob die Datenbank leer oder beschädigt ist!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Bitte prüfen Sie, ob auf dem Datenträger genug Platz ist!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Bitte hier nur ganze Zahlen verwenden!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Der Mindestwert ist 10 MByte!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Die Patientenlisten-Datei wurde nicht gefunden. Bitte prüfen Sie die Einstellungen und den Datenträger!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Kopiert: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d von %d Aufzeichnungen kopiert.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Das Archivziel ist der eigene Ordner dieser Datenbank oder ihr ARCHIV-Ordner (%s), nicht der Archivdatenträger! Kopieren Sie ARCHIV auf den Datenträger und wählen Sie diesen als Archivziel.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Der Archivdatenträger ist voll: %d der %d Dateien des Archivs fehlen darauf oder sind unvollständig (%s). Kopieren Sie ARCHIV auf einen Datenträger mit genug freiem Platz!</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Die Aufzeichnung kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Die aktuelle Aufzeichnung ist nicht die aus der Datenbank geladene; bitte zuerst laden oder speichern.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Freier Platz %ld MByte für %ld Patientendaten.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Name und Geburtsdatum müssen im Identifikationsfenster angegeben werden !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Möchten Sie %d Eintrag (Einträge) entfernen?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Nicht genügend Platz zum Speichern der Patientendaten!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Achtung !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Auf diesem Laufwerk können keine Daten entfernt werden!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Das letzte Datenverzeichnis darf nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Die Patientendatei Patient.dat der Datenbank ist beschädigt: ihre Größe (%zu Bytes) ist kein Vielfaches von 532. Die vollständigen Datensätze werden angezeigt; in dieser Datenbank kann nichts gespeichert oder entfernt werden.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Der Name von Datensatz %zu in Patient.dat hat kein Endezeichen; er wird auf 30 Zeichen gekürzt angezeigt.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Die Indexdateien der Datenbank (_Name.X, _Born.X) passten nicht zu Patient.dat; sie wurden daraus neu aufgebaut.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Die Datei kann nicht geöffnet werden: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Die Datei kann nicht angelegt werden: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Die Datei kann nicht geschrieben werden: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Die Datei kann nicht hierher kopiert werden: %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Die Datenbank ist voll (999 Aufzeichnungen).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Die Datei kann nicht angelegt werden: %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Die Datenbankdatei %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Datensatz %zu von Patient.dat ist beschädigt (Frei-Kennung %d, Datentyp %d): Er wird nicht aufgelistet, und weder sein Platz noch seine Dateien Virovu.%03zu und Forms.%03zu werden für eine andere Aufzeichnung verwendet.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Die parallele Schnittstelle kann nicht geöffnet werden: %s.
Bitte prüfen Sie die HARDWARE-EINSTELLUNGEN!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Die IRDA-Box antwortet nicht!
Bitte prüfen Sie die Verbindungen und die HARDWARE-EINSTELLUNGEN!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Auslesen fehlgeschlagen: der Rekorder antwortet nicht (Fehler %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Ungültige Aufzeichnung! Der Speicher des Rekorders enthält keine Virovu-Aufzeichnung.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Fehler beim Schreiben der Datei.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Schwerwiegender Fehler.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Die parallele Schnittstelle ist weg: das Auslesen wurde abgebrochen.
Die angezeigte Aufzeichnung bleibt erhalten.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>Die ausgelesene Aufzeichnung konnte Virovu.Mem nicht ersetzen.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Block %d von %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>VES-Couplet</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>VES-Salve</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>VES-Bigeminus</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Ventrikuläre Tachykardie</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>SVES-Couplet</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>SVES-Salve</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Supraventrikuläre Tachykardie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>ist keine reguläre Datei (ein Ordner, eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>ist größer, als eine solche Datei sein kann (%llu Bytes)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Datei nicht gefunden: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Wirklich drucken?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Drucker kann nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu-EKG-Bericht.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG-BERICHT</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV-Diagramme</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Patient: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>NORMAL / VES / SVES Schläge: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>Std : Min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Schläge gesamt</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Normalschläge</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(S/min)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Der Ordner für die Meldungen und die Instanzsperre der Programme, %s, kann nicht verwendet werden (er gehört einem anderen Benutzer, andere können ihn verwenden, oder er kann nicht angelegt werden).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Die Instanzsperrdatei %s kann nicht angelegt oder gesperrt werden (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>Der Schlüssel des Instanzdatensatzes, %s, kann weder gelesen noch angelegt werden.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Der Shared-Memory-Datensatz der laufenden Instanz, /dev/shm%s, kann nicht verwendet werden: Er gehört einem anderen Benutzer, oder andere können ihn verwenden (%s). Entfernen Sie ihn oder melden Sie sich neu an, bevor Sie erneut starten.</translation>
    </message>
</context>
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
        <translation>Sonsti&amp;ges</translation>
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
        <translation>Daten&amp;bank</translation>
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
        <translation>Einstell&amp;ungen</translation>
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
        <translation>EKG vo&amp;ll</translation>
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
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Hilfe zur Hilfe</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>HF-&amp;Trend</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Ere&amp;ignisse</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>Patienten&amp;identifikation...</translation>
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
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Geburtsdatum: Tag, Monat und Jahr angeben oder keines davon.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Geburtsdatum: Das Jahr muss im Bereich %d...%d liegen.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Geburtsdatum: Der Monat muss im Bereich 1...12 liegen.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Geburtsdatum: Der Tag muss in diesem Monat im Bereich 1...%d liegen.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Name: höchstens %d Zeichen, keine Steuerzeichen.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>ID-Nummer: höchstens %d Zeichen, keine Steuerzeichen.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Name: höchstens %d Zeichen, wenn die ID-Nummer mehr als %d Zeichen hat.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Größe: 0 (nicht angegeben) oder %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Gewicht: 0 (nicht angegeben) oder %d...%d kg.</translation>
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
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d ST-Niveau (schwarz), ST-Steigung (grau)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patientenname: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>S/min</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Entpackfehler!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>SCHL.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>HERZFREQUENZ</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>VENTRIKULÄR</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRIKULÄR</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>Std : Min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>VOLLDARSTELLUNG</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG-BERICHT</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Krankenhaus/Institut:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Arzt :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Assistenz :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>ZUSAMMENFASSUNG 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>ZUSAMMENFASSUNG 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>GESAMTE ISCHÄMIELAST</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normale ST-Strecke</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Ereignisse gesamt (Ereignisse/Stunde):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>HF-, RR-, ST-Diagramme</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Formen und Beispiele</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>Halbstunden-EKG</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Vollständiges EKG</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV-Diagramme</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Zusammenfassungsseite</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>HF-, RR-, ST-Diagramme</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld Std   %ld Min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>ID-Nummer: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Geburtsdatum: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Alter: %d Jahre</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Größe: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Gewicht: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Geschlecht: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Vorhofflimmerzeit / gesamte Untersuchungszeit (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Längste Vorhofflimmerepisode: %02u Std %02u Min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Beginn (Datum und Uhrzeit): %s  %02d Std %02d Min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Gesamte Untersuchungszeit: %02u Std %02u Min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Endekriterium: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Gefundene NORMAL-Schläge: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Gefundene VES/SVES: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Aufzeichnungsqualität = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Ende (Datum und Uhrzeit): %s   %02d Std %02d Min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Qualität CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>ST-Hebung ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST-Senkung ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Virovu-Druck</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Druckstatus</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: CreateDC() fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Der Drucker kann nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopien</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Seiten gesamt:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Drucker wählen</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Installierte Drucker:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Seite %d von %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Schläge nach Klasse:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normal (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventrikulär (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventrikulär (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Ausgeschlossen / Artefakt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>Im Rauschen, nicht gezählt</translation>
    </message>
    <message>
        <source>J+: %dmsec / %s </source>
        <translation>J+: %dmsec / %s </translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>ECG</source>
        <translation>EKG</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>ST-Hebung ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST-Senkung ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normale ST-Strecke</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Zeit abgelaufen!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Batterie leer!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Stoppbefehl!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Batteriefehler!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Aufzeichnungsqualität = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Anzahl L-Schläge = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Qualität CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Qualität CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>HF, Ereignisse gesamt</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>HF, VES gesamt</translation>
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
        <source>HR, HRmin</source>
        <translation>HF, HFmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HF, VES TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>HF, SVES gesamt</translation>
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
        <source>HR, manual</source>
        <translation>HF, manuell</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>HF, Volldarstellung (VHF)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>HF, Artefakte</translation>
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
        <source>AF: %3.02f %%</source>
        <translation>VHF: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Datendatei kann nicht geöffnet werden !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Beschädigte Datendatei: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u Schläge, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u Schläge</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>V-Schläge</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>VES-Ereig.</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>S-Schläge</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>SVES-Ereig.</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Schläge</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Schläge / VES-Ereignisse / SVES-Ereignisse:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Schläge N / V / S:</translation>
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
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Kein Verzeichnis für die privaten Dateien des Benutzers angegeben.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Das private Verzeichnis %s kann nicht angelegt werden: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Das private Verzeichnis %s ist ein symbolischer Link: abgelehnt.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Das private Verzeichnis %s ist kein Verzeichnis: abgelehnt.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Das private Verzeichnis %s gehört einem anderen Benutzer (uid %u): abgelehnt.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Das private Verzeichnis %s ist für andere Benutzer offen (Modus %s): abgelehnt.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Diese Aufzeichnung enthält Änderungen von Hand (umklassifizierte Schläge, Artefakte).
Eine neue Analyse beginnt wieder beim EKG und verwirft sie.
Trotzdem neu analysieren?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Der Rekorder kann von hier nicht vorbereitet werden: Das Vorbereitungsprogramm hookup liegt nicht im Programmordner %s.
Installieren Sie die Arbeitsstation neu oder bereiten Sie den Rekorder mit seinem eigenen Vorbereitungsprogramm vor.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archivierung</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Zur Archivierung markiertes Datenverzeichnis:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Patientenliste</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Archiv-Einstellungen</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Maximale Archivgröße:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MByte</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Zielverzeichnis wählen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Gruppen löschen</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Neuer Pfad</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Pfad löschen</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Datenbankverzeichnis wählen</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Normalschlag (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Ventrikuläre Extrasystole (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Ausgeschlossener Schlag (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s zurück (Bild auf)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s vor (Bild ab)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Raster ein/aus</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Doppelte Amplitude</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Klassenbuchstaben ein/aus</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Ereignisbeschriftung ein/aus</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu mit LCD-Anzeige</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu mit IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu mit schnellem IRDA</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Hardware-Einstellungen</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Virovu-Gerät </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Automatische Geschwindigkeit</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elektrode AN-AUS</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 Niveau [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 Steigung [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 Niveau [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 Steigung [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>HF-Variabilität</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>RR-Intervalle</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>RR-Differenz</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Ischämielast</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Signalqualität</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Rekorder auslesen</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Rekorder wird gesucht...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Der LCD-Rekorder wird über die parallele Schnittstelle ausgelesen.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Der Rekorder wird über die Infrarotbox an der parallelen Schnittstelle ausgelesen.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Vorheriges Ereignis</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Nächstes Ereignis</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Zum Ereignis</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Patientendaten laden</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Patientendaten entfernen</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>TT-MM-JJ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Untersuchung (TT-MM-JJ):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Aufzeichnungsdatum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>ID-Nummer:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>ID-Nummer: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Patientenidentifikation</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Geburtsdatum (Tag, Monat, Jahr):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Größe (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Gewicht (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>ST-Skala</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Patientendaten speichern</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Vorläufig</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Vorausgewertet</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Ausgewertet</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Verstärkung:</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;&lt; 2s</source>
        <translation>&lt;&lt; 2s</translation>
    </message>
    <message>
        <source>2s &gt;&gt;</source>
        <translation>2s &gt;&gt;</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Schläge</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salven</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archiviert aus: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Aufzeichnungsdatum (TT MM JJJJ)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Datenfehler: %s muss zwischen %s und %s liegen.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>QRS-Erkennung</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Arrhythmie-Analyse</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>HF-,  RR-Analyse</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>ST-Analyse</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>QRS-Neuklassifizierung</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>EKG-Analyse schnell FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Bitte warten !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d EKG-Abschnitt konnte nicht dekodiert werden</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d EKG-Abschnitte konnten nicht dekodiert werden</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Geburtsdatum: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Ungültige Daten !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Sie müssen einen Patientennamen eingeben !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Ungültige Daten</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Der Tag muss im Bereich 1...31 liegen!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Der Monat muss im Bereich 1...12 liegen!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Das Jahr muss größer als 1800 sein!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Serielle Schnittstelle kann nicht geöffnet werden !
ein anderes Programm benutzt sie.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>IRDA Kommunikationsmodul nicht gefunden !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Ist die EKG-Qualität gut ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Datum: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Zeit: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Rekorder ist nicht leer.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Aufnahme ist gestartet.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Kommunikationsfehler!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Elektrodenfehler!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Batteriefehler!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Rekorder ist nicht leer!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU LANGZEIT-EKG-SYSTEM MIT VOLLDARSTELLUNG </translation>
    </message>
    <message>
        <source>%d mm/mV</source>
        <translation>%d mm/mV</translation>
    </message>
    <message>
        <source>%.1f mm/s</source>
        <translation>%.1f mm/s</translation>
    </message>
    <message>
        <source>%d b/min</source>
        <translation>%d S/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Patientenidentifikation</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Geburtsdatum (Tag, Monat, Jahr):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Größe (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Gewicht (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>ID-Nummer: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Was ist zu tun?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Die Hautoberfläche sorgfältig reinigen!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Nur hochwertige EKG-Elektroden verwenden!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Farben und Positionen prüfen!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Die EKG-Elektroden sorgfältig befestigen!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>Der Rekorder enthält noch eine Aufzeichnung. Eine neue Aufzeichnung löscht sie endgültig.
Lesen Sie sie zuerst in die Arbeitsstation ein (Auslesen), falls sie noch nicht gespeichert ist.

Löschen und die neue Aufzeichnung starten?</translation>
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
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Die serielle Verbindung zum Infrarotadapter ist verloren gegangen.
Es wurde nichts heruntergeladen.
Prüfen Sie das Kabel des Adapters und lesen Sie den Rekorder erneut aus.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Der Rekorder antwortet nicht mehr.
Es wurde nichts heruntergeladen.
Legen Sie den Rekorder vor den Infrarotadapter und lesen Sie ihn erneut aus.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Zu viele Antworten des Rekorders waren fehlerhaft.
Es wurde nichts heruntergeladen.
Legen Sie den Rekorder näher an den Infrarotadapter und lesen Sie ihn erneut aus.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Das Herunterladen dauerte weit länger, als die Leitung erlaubt, und wurde abgebrochen.
Es wurde nichts heruntergeladen.
Lesen Sie den Rekorder erneut aus.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Der Rekorder hat nicht geantwortet.
Es wurde nichts heruntergeladen.
Legen Sie den Rekorder vor den Infrarotadapter und lesen Sie ihn erneut aus.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Der Rekorder hat das Ende des Herunterladens nicht bestätigt.
Es wurde nichts behalten.
Lesen Sie den Rekorder erneut aus.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>Die Aufzeichnung ist größer als die vom Rekorder gemeldete Speichergröße.
Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Der Dateiname ist länger als 300 Zeichen.
Es wurde nichts heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Patient: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Geschw.: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Geschw.: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Geschw.: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Wirklich drucken?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu-EKG-Bericht.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Drucker kann nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>NORMAL / VES / SVES Schläge: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Bitte</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>warten!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG-BERICHT</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Volldarstellung</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>VOLLDARSTELLUNG</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU LANGZEIT-EKG-SYSTEM MIT VOLLDARSTELLUNG </translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>Ch1: %.2f mV</source>
        <translation>Ch1: %.2f mV</translation>
    </message>
    <message>
        <source>Ch2: %.2f mV</source>
        <translation>Ch2: %.2f mV</translation>
    </message>
    <message>
        <source>b/min</source>
        <translation>S/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>QRS form %d / %d</source>
        <translation>QRS-Form %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Ventrikuläre Extrasystole</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Ventrikuläres Couplet</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Ventrikuläre Salve</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Ventrikulärer Bigeminus</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Ventrikuläre Tachykardie</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Supraventrikuläre Extrasystole</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Supraventrikuläres Couplet</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Supraventrikuläre Salve</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Supraventrikuläre Tachykardie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Minimale Herzfrequenz</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Maximale Herzfrequenz</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST-Minimum</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST-Maximum</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Manuelle Ereignisse</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektrode ab</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Zum Drucken</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>30 s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60 s</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>CH1+2</source>
        <translation>CH1+2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ampl</source>
        <translation>Ampl</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>virovu::ColourDialog</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>HF-Trend</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Ektopes Ereignis</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST links</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST rechts</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Gemitteltes EKG CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Gemitteltes EKG CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Gemitteltes EKG, aktuell</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Isoelektrische und J-Marken</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Ektopes EKG CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Ektopes EKG CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Gewählter Schlag CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Gewählter Schlag CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>RR-Variabilität</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>RR-Variabilität, zweite</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektrode ab</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Batterie 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Batterie 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Tabellentext</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Tabellenlinien</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabelle, markierte Stunde</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabelle, vierte</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Cursorlinie</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Ben&amp;utzerdefiniert</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Standard&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>„%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Datei nicht gefunden „%1“ !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Abspielgeschwindigkeit (Verzögerung je Schritt, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Ektopes EKG:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>&amp;Gemitteltes EKG:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>&amp;J-Punkt (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>&amp;Tachykardiegrenze (Schläge/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>&amp;Pausengrenze (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>S&amp;VES-Grenze (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>ST-He&amp;bungsgrenze (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Fest</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptiv</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Gespeicherte Streifen je Ereignisart</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Ventrikulär</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Supraventrikulär</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>ST-&amp;Senkungsgrenze (mV):</translation>
    </message>
</context>
<context>
    <name>virovu::SettingsDialogBase</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
</TS>
