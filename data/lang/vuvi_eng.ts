<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>The actual data directory cannot be written!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>There is not enough space for safe archivation on the actual drive!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>There is no database in the actual data directory or it is damaged!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Not the right data directory is selected!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Error in validation!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Close all running application and try again!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>If the validation is not successful this time either, try the archivation again!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Successful validation.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>The archive directory is completed.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Validation.
	Choose %s and press the %s button!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archivation</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Error in archivation!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Please check if the database is empty or damaged!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Please check if there is enough space on the disk!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Use only cardinal numbers here, please!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>The minimum limit is 10 MByte!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>The Patient list file not found. Please check the settings and the data storage!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Copied: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d of %d recordings copied.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Can&apos;t read the recording </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>The current recording is not the one loaded from the database; load or save it first.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Free space %ld MByte for %ld patient data.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>The Name and Born must be specified in identification window !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Do you wish to remove %d entry (s)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Not enought space for save the patient data!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Can&apos;t remove data from this drive!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>The last data directory is not to be deleted!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Can&apos;t open the file %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Can&apos;t create the file %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Can&apos;t write the file %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Can&apos;t copy the file to %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>The database is full (999 recordings).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Can&apos;t create the file %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>The database file %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Download failed: the recorder does not answer (error %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Error on writing file.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Fatal error.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>The parallel port is gone: the download stopped.
The recording shown was kept.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>The downloaded recording could not replace Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Block %d of %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>VE Couplet</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>VE Run</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>VE Bigeminy</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>VE Tachycardia</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>SVE Couplet</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>SVE Run</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>SVE Tachycardia</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>is not a regular file (a folder, a pipe or a device)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>is larger than such a file can be (%llu bytes)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>cannot be read</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>File not found &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Do you realy want to print?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Cannot initialize printer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu ECG report.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>ECG VIROVU REPORT</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV diagrams</translation>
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
        <translation>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrams</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hour : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Total beats</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Normal beats</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(msec)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(bpm)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>The instance lock file %s cannot be made or locked (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>The key of the instance record, %s, cannot be read or made.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HR, &amp;event sum</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HR, &amp;VES sum</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>HR, ves ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>HR, ves CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>HR, ves RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>HR, ves BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>HR, HRm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HR, ves TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>HR, &amp;sves sum</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>HR, sves ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>HR, sves CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>HR, sves RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>HR, HRmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>HR, PAUSE</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HR, sves TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>HR, &amp;manual</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>HR, &amp;full discl</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HR, &amp;artifacts</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HR, to printer</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>HR, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>HR, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;ECGsignal</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Average ECG signal</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ctopic ECG signal</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>&amp;RR-HR variability</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Delete groups...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;New analysis, fast</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Misc</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;ISCH Burden</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>&amp;Comment edit</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Quality</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Battery</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Lead ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>D&amp;Base</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Load...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Remove...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archive...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Directories...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parameters...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Color...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Option...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>&amp;Hardware setup...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>&amp;Archive setup...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Printer &amp;setup...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Contents	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;STtrend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 level, CH1 slope</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 level, CH2 slope</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 level, CH2 level</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>F&amp;orms</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG&amp;Full</translation>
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
        <translation>Rea&amp;d</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Help on help</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>H&amp;Rtrend</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Eve&amp;nts</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>Patient &amp;identification...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Born: give the day, the month and the year, or none of them.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Born: the year must be in range %d...%d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Born: the month must be in range 1...12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Born: the day must be in range 1...%d in that month.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Name: at most %d characters, no control characters.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>ID number: at most %d characters, no control characters.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Name: at most %d characters when the ID number has more than %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Height: 0 (not given) or %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Weight: 0 (not given) or %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d ST level (black), ST slope (grey)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patient name: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>BPM</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Unpack error!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Samples:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>BEATS</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>HEART RATE</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>VENTRICULAR</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRICULAR</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hour : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>FULL DISCLOSURE</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>ECG VIROVU REPORT</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Hospital/Institute:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Physician :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Assistant :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Patient name:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>SUMMARY 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>SUMMARY 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>TOTAL ISCHAEMIC BURDEN</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normal ST</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Total events(events/hour):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comments:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>HR, RR, ST Diagrams</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Forms and samples</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>Half hour ECG</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Full ECG</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV diagrams</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Summary page</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>HR, RR, ST diagrams</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>ID number: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Date of birth: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Age: %d year</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Height: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Weight: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Sex: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>male</translation>
    </message>
    <message>
        <source>female</source>
        <translation>female</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Longest Atrial Fibrillation Interval: %02u hour %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Start date and time: %s  %02d hour %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Total exam time: %02u hour %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>End point criteria: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Founded NORMAL beats: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>RecQuality = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Stop date and time: %s   %02d hour %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Quality CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>ST elevation ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST depression ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Virovu printing</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Printing status</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: CreateDC() failed</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Unable to initialize printer.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copies</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Total pages:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Choose a printer</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Installed printers:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Fatal error</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Page %d of %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Beats by class:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normal (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventricular (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventricular (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Excluded / artefact</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>In noise, not counted</translation>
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
        <translation>ECG</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>ST elevation ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST depression ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normal ST</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Time is up!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Battery is flat!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Stop order!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Battery error!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>RecQuality = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Number of L beats = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Quality CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Quality CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>HR, event sum</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>HR, ves sum</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>HR, ves ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>HR, ves CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>HR, ves RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>HR, ves BIG</translation>
    </message>
    <message>
        <source>HR, HRmin</source>
        <translation>HR, HRmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HR, ves TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>HR, sves sum</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>HR, sves ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>HR, sves CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>HR, sves RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>HR, HRmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>HR, PAUSE</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HR, sves TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>HR, manual</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>HR, full discl (AF)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>HR, artefacts</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HR, to printer</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>HR, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>HR, STmax</translation>
    </message>
    <message>
        <source>AF: %3.02f %%</source>
        <translation>AF: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Can&apos;t open datafile !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Insufficient memory error!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Damaged datafile: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u beats, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u beats</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>V beats</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>VE ev.</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>S beats</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>SVE ev.</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Beats</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Beats / VE events / SVE events:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Beats N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Load patient data, please!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>FULL DISCLOSURE ECG VIROVU SYSTEM </translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Full disclosure ECG holter system

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>IRDA box not found!
Please check connections and HARDWARE SETUP!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Cannot open the serial port!
The port is engaged by other program
or not installed.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Virovu read error</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>No directory given for the user&apos;s private files.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Cannot create the private directory %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>The private directory %s is a symbolic link: refused.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>The private directory %s is not a directory: refused.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>The private directory %s belongs to another user (uid %u): refused.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>The private directory %s is open to other users (mode %s): refused.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archivating</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Data directory marked to archivate:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archivate</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Patient list</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Archive setup</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Maximum archive size:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MByte</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Choose a destination directory:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Delete groups</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>New path</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Del path</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Choose a database directory</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Normal beat (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>VES (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Excluded beat (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s back (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s forward (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Grid on/off</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Double amplitude</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Class letters on/off</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Event run labels on/off</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu with LCD display</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu with IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu with fast IRDA</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Hardware setup</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Virovu device </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Auto speed</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Lead ON-OFF</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 level [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 slope [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 level [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 slope [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>HR variability</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>RR intervals</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>RR difference</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>ISCH Burden</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Read recorder</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Looking for the recorder...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Reading the LCD recorder over the parallel port.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Reading the recorder through the infrared box on the parallel port.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stopping...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Previous event</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Next event</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Go to event</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Load patient data</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Remove patient data</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>dd-mm-yy</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Exam(dd-mm-yy):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sort by:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Date of recording</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Born date:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>ID number:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Born date: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>ID number: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Patient identification</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Born date (day, month, year):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Height (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Weight (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>ST scale</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Save patient data</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Temporary</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Pre-evaluated</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Evaluated</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Recordings</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Gain:</translation>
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
        <translation>Grid</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Beats</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archivated from: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Date of recording (dd mm yyyy)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Data error: %s must be between %s and %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>QRS detection</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Arrithmia analysis</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>HR,  RR analysis</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>ST analysis</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>QRS Reclassicication</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>ECG analysis fast FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Please wait !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d ECG segment could not be decoded</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d ECG segments could not be decoded</translation>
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
        <translation>Born date: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Invalid data !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>You must give a patient name !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Invalid data</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>The day must be in range 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>The month must be in range 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>The year must be greater than 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Unable to open serial port !
other program uses it.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>IRDA Communication Modul not found !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> ECG quality is right ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Date: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Time: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Recorder is not empty.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Recording is started.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Communication error!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Lead off error!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Battery error!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Recorder is not empty!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initializing...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>FULL DISCLOSURE ECG VIROVU SYSTEM </translation>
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
        <translation>%d b/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Patient identification</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Born date (day, month, year):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Height (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Weight (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>ID number: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>What to do?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Clean the skin surface carefully!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Use good quality ECG electrodes only!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Check the colours and the positions!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Fasten the ECG electrodes carefully!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>SEARCHING</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>READING ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>COMMUNICATION ERROR !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Irda modul not found!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Recording was not successful!
Please, repeat it !</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Unable to open port !</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>RecRead  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>RecRead  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>RecRead  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>The file name is longer than 300 characters.
Nothing was downloaded.</translation>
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
        <translation>Speed: 12.5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Speed: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Speed: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Do you realy want to print?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu ECG report.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Cannot initialize printer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Please</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>Wait!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>ECG VIROVU REPORT</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Full disclosure</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>FULL DISCLOSURE</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>FULL DISCLOSURE ECG VIROVU SYSTEM </translation>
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
        <translation>b/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
        <translation>QRS form %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Ventricular Beat</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Ventricular Couplet</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Ventricular Run</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Ventricular Bigeminy</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Ventricular Tachycardia</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Supraventricular Beat</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Supraventricular Couplet</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Supraventricular Run</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Supraventricular Tachycardia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Heart Rate Minimum</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Heart Rate Maximum</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST minimum</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST maximum</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Manual events</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefact</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Lead off</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>To printer</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>All events</translation>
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
        <translation>Print</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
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
        <translation>Background</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>HR trend</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Ectopic event</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST left</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST right</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Average ECG CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Average ECG CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Average ECG, current</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Isoelectric and J marks</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Ectopic ECG CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Ectopic ECG CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Selected beat CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Selected beat CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>RR variability</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>RR variability, second</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Lead off</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Battery 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Battery 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Table text</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Table lines</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Table, marked hour</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Table, fourth</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Cursor line</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;ue:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>C&amp;hoose...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Color scheme</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Custom</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Default&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Search:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Find &amp;next</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>File not found &quot;%1&quot; !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Play speed (delay per step, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Ectopic ECG:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>&amp;Average ECG:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>&amp;J point (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>&amp;Tachycardia limit (beat/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>&amp;Pause limit (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>S&amp;VE limit (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>ST &amp;elevation limit (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>F&amp;ixed</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptive</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Stored strips per event kind</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Ventricular</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Supraventricular</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>ST dep&amp;ression limit (mV):</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
</TS>
