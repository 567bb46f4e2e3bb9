<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Do aktuálního datového adresáře nelze zapisovat!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Na aktuální jednotce není dost místa pro bezpečnou archivaci!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>V aktuálním datovém adresáři není databáze nebo je poškozená!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Není zvolen správný datový adresář!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Chyba při ověření!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Zavřete všechny spuštěné aplikace a zkuste to znovu!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Pokud se ověření nezdaří ani tentokrát, opakujte archivaci!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Ověření proběhlo úspěšně.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Archivní adresář je hotov.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Kopírování na CD.
	Zavřete program a zkopírujte obsah adresáře %s na CD. Nechte CD v mechanice!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Kontrola nastavení.
	Znovu spusťte program a ověřte, že adresář zvolený v nabídce %s ukazuje na místo kopie!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Ověření.
	Zvolte nabídku %s a stiskněte tlačítko %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archivace</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Chyba při archivaci!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Zkontrolujte prosím, zda databáze není prázdná nebo poškozená!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Zkontrolujte prosím, zda je na disku dost místa!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Zde používejte pouze celá čísla!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Nejmenší hodnota je 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Soubor seznamu pacientů nebyl nalezen. Zkontrolujte prosím nastavení a datové médium!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Zkopírováno: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>Zkopírováno %d z %d záznamů.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Cílem archivu je vlastní složka této databáze nebo její složka ARCHIV (%s), nikoli archivní médium! Zkopírujte ARCHIV na médium a zvolte médium jako cíl archivu.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Archivní médium je plné: %d z %d souborů archivu na něm chybí nebo je neúplných (%s). Zkopírujte ARCHIV na médium s dostatkem volného místa!</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Opakovat</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Záznam nelze přečíst: </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Aktuální záznam není ten načtený z databáze; nejprve jej načtěte nebo uložte.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Volné místo %ld MB pro data %ld pacientů.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Jméno a datum narození musí být zadány v identifikačním okně !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Chcete odstranit %d položku (položky)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Nedostatek místa pro uložení dat pacienta!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Pozor !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Z této jednotky nelze data odstranit!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Poslední datový adresář nelze smazat!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Soubor pacientů Patient.dat databáze je poškozen: jeho velikost (%zu bajtů) není násobkem 532. Zobrazují se úplné záznamy; do této databáze nelze nic ukládat ani z ní odstraňovat.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Jméno záznamu %zu v Patient.dat nemá koncovou značku; zobrazuje se zkrácené na 30 znaků.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Indexové soubory databáze (_Name.X, _Born.X) neodpovídaly Patient.dat; byly z něj znovu sestaveny.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Soubor nelze otevřít: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Soubor nelze vytvořit: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Soubor nelze zapsat: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Soubor nelze zkopírovat do %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Databáze je plná (999 záznamů).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Soubor nelze vytvořit: %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Soubor databáze %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Záznam %zu v Patient.dat je poškozen (značka volného místa %d, typ dat %d): není uveden v seznamu a ani jeho místo, ani jeho soubory Virovu.%03zu a Forms.%03zu se nepoužijí pro jiný záznam.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Paralelní port nelze otevřít: %s.
Zkontrolujte prosím NASTAVENÍ HARDWARU!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Jednotka IRDA neodpovídá!
Zkontrolujte prosím připojení a NASTAVENÍ HARDWARU!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Čtení se nezdařilo: rekordér neodpovídá (chyba %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Neplatný záznam! Paměť rekordéru neobsahuje žádný záznam Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Chyba při zápisu souboru.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Závažná chyba.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Paralelní port zmizel: čtení bylo zastaveno.
Zobrazený záznam zůstal zachován.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>Přečtený záznam nemohl nahradit Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Blok %d z %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Kuplet KES</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salva KES</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigeminie KES</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Komorová tachykardie</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Kuplet SVES</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salva SVES</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Supraventrikulární tachykardie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>neexistuje</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>není běžný soubor (je to složka, roura nebo zařízení)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>je větší, než takový soubor může být (%llu bajtů)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nelze přečíst</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Soubor nenalezen: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nedostatek paměti!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Opravdu chcete tisknout?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Tiskárnu nelze inicializovat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Nález EKG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>NÁLEZ EKG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagramy HRV</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Pacient: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacient: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Stahy NORMÁLNÍ / KES / SVES: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramy</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hod : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Stahů celkem</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Normální stahy</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(tep/min)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Složku zpráv a zámku instance programů, %s, nelze použít (patří jinému uživateli, mohou ji používat i jiní, nebo ji nelze vytvořit).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Soubor zámku instance %s nelze vytvořit ani zamknout (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>Klíč záznamu instance, %s, nelze přečíst ani vytvořit.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Záznam běžící instance ve sdílené paměti, /dev/shm%s, nelze použít: patří jinému uživateli nebo jej mohou používat i jiní (%s). Před dalším spuštěním jej odstraňte nebo se znovu přihlaste.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>TF, &amp;události celkem</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>TF, &amp;KES celkem</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>TF, KES ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>TF, KES CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>TF, KES RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>TF, KES BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>TF, TFm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>TF, KES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>TF, &amp;SVES celkem</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>TF, SVES ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>TF, SVES CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>TF, SVES RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>TF, TFmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>TF, PAUZA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>TF, SVES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>TF, &amp;ruční</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>TF, &amp;celý záznam</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>TF, &amp;artefakty</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>TF, k tisku</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>TF, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>TF, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;EKG signál</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Průměrné EKG</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ktopické EKG</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilita &amp;RR-TF</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Smazat skupiny...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nová analýza, rychlá</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Různé</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabulka</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ischemická zátěž</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Úprava &amp;komentáře</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Kvalita</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Baterie</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektroda ZAP-VYP</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervis</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Databáze</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Na&amp;číst...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Uložit...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Odstranit...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivovat...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Adresáře...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>N&amp;astavení</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametry...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Barvy...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Volby...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Nastavení &amp;hardwaru...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Nastavení a&amp;rchivu...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Nastavení &amp;tiskárny...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Obsah	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;ST trend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 úroveň, CH1 sklon</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 úroveň, CH2 sklon</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 úroveň, CH2 úroveň</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>Tvar&amp;y</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>&amp;Celé EKG</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Pacient</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>P&amp;řečíst</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tisk</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Nápověda k nápovědě</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>T&amp;F trend</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>&amp;Události</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identifikace pacienta...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Datum narození: zadejte den, měsíc i rok, nebo nic z toho.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Datum narození: rok musí být v rozsahu %d...%d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Datum narození: měsíc musí být v rozsahu 1...12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Datum narození: den musí být v tomto měsíci v rozsahu 1...%d.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Jméno: nejvýše %d znaků, bez řídicích znaků.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Identifikační číslo: nejvýše %d znaků, bez řídicích znaků.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Jméno: nejvýše %d znaků, má-li identifikační číslo více než %d znaků.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Výška: 0 (nezadána) nebo %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Hmotnost: 0 (nezadána) nebo %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Soubor PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d úroveň ST (černě), sklon ST (šedě)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Jméno pacienta: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>tep/min</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Chyba rozbalení!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Ukázky:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ČAS</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>STAHY</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>TEP. FREKV.</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>KOMOROVÉ</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRIKULÁRNÍ</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>RUČ</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hod : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>CELKEM</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ÚPLNÝ ZÁZNAM</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>NÁLEZ EKG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Nemocnice/pracoviště:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Lékař :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Asistent :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Jméno pacienta:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>SOUHRN 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>SOUHRN 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>CELKOVÁ ISCHEMICKÁ ZÁTĚŽ</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normální ST</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Události celkem (události/hod):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Poznámky:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Souhrn</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Diagramy TF, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Tvary a ukázky</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>Půlhodinové EKG</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Úplné EKG</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagramy HRV</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Souhrnná strana</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Diagramy TF, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Identifikační číslo: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Datum narození: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Věk: %d let</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Výška: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Hmotnost: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Pohlaví: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>muž</translation>
    </message>
    <message>
        <source>female</source>
        <translation>žena</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Doba fibrilace síní / celková doba vyšetření (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Nejdelší epizoda fibrilace síní: %02u hod %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Datum a čas začátku: %s  %02d hod %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Celková doba vyšetření: %02u hod %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Důvod ukončení: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Nalezené NORMÁLNÍ stahy: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Nalezené KES/SVES: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Kvalita záznamu = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Datum a čas konce: %s   %02d hod %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Kvalita CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Elevace ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Deprese ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Tisk Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Stav tisku</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializace...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: CreateDC() selhalo</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Tiskárnu nelze inicializovat.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Tiskárna:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Stran</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopií</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Stran celkem:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Vyberte tiskárnu</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Nainstalované tiskárny:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Závažná chyba</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Strana %d z %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Stahy podle třídy:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normální (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventrikulární (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Komorové (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Vyloučené / artefakt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>V šumu, nepočítané</translation>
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
        <translation>Elevace ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Deprese ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normální ST</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Čas vypršel!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Baterie je vybitá!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Příkaz k zastavení!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Chyba baterie!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Kvalita záznamu = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Počet stahů L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Kvalita CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Kvalita CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>TF, události celkem</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>TF, KES celkem</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>TF, KES ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>TF, KES CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>TF, KES RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>TF, KES BIG</translation>
    </message>
    <message>
        <source>HR, HRmin</source>
        <translation>TF, TFmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>TF, KES TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>TF, SVES celkem</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>TF, SVES ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>TF, SVES CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>TF, SVES RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>TF, TFmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>TF, PAUZA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>TF, SVES TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>TF, ruční</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>TF, celý záznam (FS)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>TF, artefakty</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>TF, k tisku</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>TF, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>TF, STmax</translation>
    </message>
    <message>
        <source>AF: %3.02f %%</source>
        <translation>FS: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacient: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>TF:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Datový soubor nelze otevřít !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Nedostatek paměti!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Poškozený datový soubor: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u stahů, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u stahů</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Stahy V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Udál. KES</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Stahy S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Udál. SVES</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Stahy</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Stahy / události KES / události SVES:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Stahy N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Pozor!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Uložit změny?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Načtěte prosím data pacienta!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Do aktuálního datového adresáře nelze zapisovat, disk je pravděpodobně plný nebo chráněný proti zápisu.
 Zvolte prosím jiný datový adresář na jiném disku!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Databáze pojme méně než 1000 záznamů.
 Zvolte prosím jiný datový adresář nebo odstraňte některé záznamy!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÉM VIROVU PRO ÚPLNÝ ZÁZNAM EKG </translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Holterovský systém EKG s úplným záznamem

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Jednotka IRDA nenalezena!
Zkontrolujte prosím připojení a NASTAVENÍ HARDWARU!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Sériový port nelze otevřít!
Port používá jiný program
nebo není nainstalován.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Chyba čtení Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Zobrazený záznam obsahuje neuložené změny.
Přečtení rekordéru jej nahradí a změny budou ztraceny.
Přesto rekordér přečíst?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Není zadán adresář pro soukromé soubory uživatele.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Soukromý adresář %s nelze vytvořit: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Soukromý adresář %s je symbolický odkaz: odmítnuto.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Soukromý adresář %s není adresář: odmítnuto.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Soukromý adresář %s patří jinému uživateli (uid %u): odmítnuto.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Soukromý adresář %s je přístupný jiným uživatelům (režim %s): odmítnuto.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Tento záznam obsahuje ruční úpravy (překlasifikované stahy, artefakty).
Nová analýza začne znovu od EKG a zahodí je.
Přesto analyzovat znovu?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Záznamník odsud nelze připravit: přípravný program hookup není ve složce programů %s.
Nainstalujte pracovní stanici znovu, nebo připravte záznamník jeho vlastním přípravným programem.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archivace</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Datový adresář určený k archivaci:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archivovat</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Seznam pacientů</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Nastavení archivu</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Největší velikost archivu:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Zvolte cílový adresář:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Smazat skupiny</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Adresáře</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nová cesta</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Smazat cestu</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Zvolte adresář databáze</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Normální stah (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Komorová extrasystola (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Vyřazený stah (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s zpět (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s vpřed (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Mřížka zap./vyp.</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Dvojnásobná amplituda</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Písmena tříd zap./vyp.</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Popisky událostí zap./vyp.</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu s displejem LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu s IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu s rychlým IRDA</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Nastavení hardwaru</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Přístroj Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Automatická rychlost</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elektroda ZAP-VYP</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 úroveň [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 sklon [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 úroveň [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 sklon [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Variabilita TF</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Intervaly RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Rozdíl RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Ischemická zátěž</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Přečtení rekordéru</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Hledání rekordéru...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Čtení rekordéru LCD přes paralelní port.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Čtení rekordéru přes infračervenou jednotku na paralelním portu.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zastavování...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zvětšení</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Předchozí událost</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Další událost</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Přejít na událost</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Načíst data pacienta</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Odstranit data pacienta</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>dd-mm-rr</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Vyšetření (dd-mm-rr):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Řadit podle:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Datum záznamu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Datum narození:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Identifikační číslo:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Datum narození: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Identifikační číslo: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identifikace pacienta</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Datum narození (den, měsíc, rok):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Výška (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Hmotnost (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Měřítko ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Uložit data pacienta</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacient</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Výška:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Pohlaví:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Hmotnost:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Typ dat</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Dočasné</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Předběžně hodnocené</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Vyhodnocené</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Záznamy</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Zesílení:</translation>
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
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Stahy</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Běhy</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archivováno z: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Datum záznamu (dd mm rrrr)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Chyba dat: %s musí být mezi %s a %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Detekce QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Analýza arytmií</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Analýza TF,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Analýza ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Přeřazení QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Analýza EKG rychlá FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Čekejte prosím !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>Nepodařilo se dekódovat úseků EKG: %d</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>Nepodařilo se dekódovat úseků EKG: %d</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Datum narození: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Neplatná data !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Musíte zadat jméno pacienta !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Neplatná data</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Den musí být v rozsahu 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Měsíc musí být v rozsahu 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Rok musí být větší než 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Nelze otevřít sériový port !
používá ho jiný program.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>IRDA komunikační modul nenalezen !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Je kvalita EKG dobrá ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Datum: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Čas: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Záznamník není prázdný.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Záznam byl spuštěn.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Chyba komunikace!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Chyba elektrod!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Chyba baterie!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Záznamník není prázdný!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializace...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÉM VIROVU PRO ÚPLNÝ ZÁZNAM EKG </translation>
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
        <translation>%d tep/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identifikace pacienta</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Datum narození (den, měsíc, rok):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Výška (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Hmotnost (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Muž</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Žena</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Identifikační číslo: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Co dělat?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Pečlivě očistěte povrch kůže!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Používejte jen kvalitní EKG elektrody!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Zkontrolujte barvy a polohy!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Pečlivě upevněte EKG elektrody!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>Záznamník ještě obsahuje záznam. Nový záznam jej nenávratně smaže.
Nejprve jej načtěte do pracovní stanice (Přečíst), pokud ještě není uložen.

Smazat jej a spustit nový záznam?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>HLEDÁNÍ</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>ČTENÍ ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>CHYBA KOMUNIKACE !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Modul IRDA nenalezen!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Přenos se nezdařil!
Opakujte jej prosím!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Port nelze otevřít!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Čtení  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Čtení  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Čtení  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Sériové spojení s infračerveným adaptérem bylo ztraceno.
Nic nebylo staženo.
Zkontrolujte kabel adaptéru a načtěte rekordér znovu.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Rekordér přestal odpovídat.
Nic nebylo staženo.
Položte rekordér před infračervený adaptér a načtěte jej znovu.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Příliš mnoho odpovědí rekordéru bylo poškozeno.
Nic nebylo staženo.
Přibližte rekordér k infračervenému adaptéru a načtěte jej znovu.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Stahování trvalo mnohem déle, než linka dovoluje, a bylo zastaveno.
Nic nebylo staženo.
Načtěte rekordér znovu.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Rekordér neodpověděl.
Nic nebylo staženo.
Položte rekordér před infračervený adaptér a načtěte jej znovu.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Rekordér nepotvrdil konec stahování.
Nic nebylo uloženo.
Načtěte rekordér znovu.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>Záznam je větší než velikost paměti, kterou rekordér hlásí.
Nic nebylo staženo.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Název souboru je delší než 300 znaků.
Nic nebylo staženo.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Pacient: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Rychlost: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Rychlost: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Rychlost: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Opravdu chcete tisknout?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Nález EKG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Tiskárnu nelze inicializovat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Stahy NORMÁLNÍ / KES / SVES: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacient: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Prosím</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>čekejte!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>NÁLEZ EKG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Úplný záznam</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ÚPLNÝ ZÁZNAM</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTÉM VIROVU PRO ÚPLNÝ ZÁZNAM EKG </translation>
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
        <translation>tep/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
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
        <translation>Tvar QRS %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Komorová extrasystola</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Komorový kuplet</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Komorová salva</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Komorová bigeminie</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Komorová tachykardie</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Supraventrikulární extrasystola</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Supraventrikulární kuplet</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Supraventrikulární salva</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Supraventrikulární tachykardie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Minimální tepová frekvence</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Maximální tepová frekvence</translation>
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
        <translation>Ruční události</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektroda odpojena</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>K tisku</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Všechny události</translation>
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
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>Zvětšení</translation>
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
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Trend TF</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Ektopická událost</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST vlevo</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST vpravo</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Průměrné EKG CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Průměrné EKG CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Průměrné EKG, aktuální</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Značky izoelektrické linie a J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Ektopické EKG CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Ektopické EKG CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Vybraný stah CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Vybraný stah CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Variabilita RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Variabilita RR, druhá</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektroda odpojena</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Baterie 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Baterie 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Text tabulky</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Čáry tabulky</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabulka, označená hodina</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabulka, čtvrtá</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Čára kurzoru</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Položka</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Če&amp;rvená:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zelená:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Modrá:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Vybrat...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Barevné schéma</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>V&amp;lastní</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Výchozí&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vpřed</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Hledat:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Najít &amp;další</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Zavří&amp;t</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>„%1“ nenalezeno.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Soubor nenalezen „%1“ !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Volby</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Rychlost přehrávání (prodleva na krok, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Ektopické EKG:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>&amp;Průměrné EKG:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Bod &amp;J (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Mez &amp;tachykardie (tepů/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Mez &amp;pauzy (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Mez S&amp;VES (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Mez &amp;elevace ST (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analýza</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>Pevn&amp;á</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptivní</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Uložené úseky podle druhu události</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Komorové</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Supraventrikulární</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez omezení</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Mez &amp;deprese ST (mV):</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Vý&amp;chozí</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
</TS>
