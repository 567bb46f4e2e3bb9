<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Det går inte att skriva i den aktuella datakatalogen!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Det finns inte tillräckligt med utrymme för säker arkivering på den aktuella enheten!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>Det finns ingen databas i den aktuella datakatalogen, eller den är skadad!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Fel datakatalog är vald!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Fel vid kontrollen!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Stäng alla program som körs och försök igen!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Om kontrollen inte lyckas heller denna gång, gör om arkiveringen!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Kontrollen lyckades.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Arkivkatalogen är klar.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Kopiera till en cd.
	Stäng programmet och kopiera innehållet i katalogen %s till cd-skivan. Låt skivan sitta kvar i enheten!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Kontrollera inställningen.
	Öppna programmet igen och kontrollera att katalogen som valts under %s pekar på platsen för kopian!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Kontroll.
	Välj menyn %s och tryck på knappen %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Arkivering</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Fel vid arkiveringen!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Kontrollera om databasen är tom eller skadad!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Kontrollera att det finns tillräckligt med utrymme på disken!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Använd endast heltal här!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Den lägsta gränsen är 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Filen med patientlistan hittades inte. Kontrollera inställningarna och datalagringen!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Kopierat: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d av %d registreringar kopierade.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Arkivmålet är databasens egen mapp eller dess ARCHIV-mapp (%s), inte arkivmediet! Kopiera ARCHIV till mediet och välj mediet som arkivmål.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Arkivmediet är fullt: %d av arkivets %d filer saknas eller är ofullständiga på det (%s). Kopiera ARCHIV till ett medium med tillräckligt ledigt utrymme!</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Försök igen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Registreringen kan inte läsas: </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Den aktuella registreringen är inte den som hämtats ur databasen; hämta eller spara den först.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Ledigt utrymme %ld MB för %ld patienters data.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Namn och födelsedatum måste anges i identifieringsfönstret !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Vill du ta bort %d post(er)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Inte tillräckligt med utrymme för att spara patientdata!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Observera !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Data kan inte tas bort från den här enheten!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Den sista datakatalogen får inte tas bort!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Patientfilen Patient.dat i databasen är skadad: dess storlek (%zu byte) är inte en multipel av 532. De fullständiga posterna visas; inget kan sparas i eller tas bort från denna databas.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Namnet i post %zu i Patient.dat saknar slutmarkering; det visas avkortat till 30 tecken.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Databasens indexfiler (_Name.X, _Born.X) stämde inte med Patient.dat; de har byggts om från den.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Filen kan inte öppnas: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Filen kan inte skapas: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Filen kan inte skrivas: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Filen kan inte kopieras till %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Databasen är full (999 registreringar).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Filen kan inte skapas: %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Databasfilen %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Post %zu i Patient.dat är skadad (ledig-markering %d, datatyp %d): den listas inte, och varken dess plats eller dess filer Virovu.%03zu och Forms.%03zu används för en annan registrering.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Parallellporten kan inte öppnas: %s.
Kontrollera MASKINVARUINSTÄLLNINGARNA!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>IRDA-enheten svarar inte!
Kontrollera anslutningarna och MASKINVARUINSTÄLLNINGARNA!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Avläsningen misslyckades: registreringsenheten svarar inte (fel %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Ogiltig registrering! Registreringsenhetens minne innehåller ingen Virovu-registrering.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Fel vid skrivning av filen.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Allvarligt fel.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Parallellporten försvann: avläsningen avbröts.
Den visade registreringen behölls.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>Den avlästa registreringen kunde inte ersätta Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Block %d av %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>VES-kuplett</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>VES-salva</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>VES-bigemini</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Ventrikulär takykardi</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>SVES-kuplett</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>SVES-salva</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUS</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Supraventrikulär takykardi</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>finns inte</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>är inte en vanlig fil (en mapp, en pipe eller en enhet)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>är större än en sådan fil kan vara (%llu byte)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kan inte läsas</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Filen hittades inte: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Otillräckligt minne!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Vill du verkligen skriva ut?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Skrivaren kan inte initieras.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu EKG-rapport.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG-RAPPORT</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV-diagram</translation>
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
        <translation>NORMALA / VES / SVES slag: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>tim : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Totalt antal slag</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Normala slag</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(slag/min)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Mappen för programmens meddelanden och instanslås, %s, kan inte användas (den tillhör en annan användare, andra kan använda den, eller den kan inte skapas).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Instanslåsfilen %s kan inte skapas eller låsas (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>Nyckeln till instansposten, %s, kan varken läsas eller skapas.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Den delade minnesposten för den körande instansen, /dev/shm%s, kan inte användas: den tillhör en annan användare eller andra kan använda den (%s). Ta bort den, eller logga in igen, innan du startar igen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HF, &amp;händelser totalt</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HF, &amp;VES totalt</translation>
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
        <translation>HF, &amp;SVES totalt</translation>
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
        <translation>HF, PAUS</translation>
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
        <translation>HF, &amp;hela registreringen</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HF, &amp;artefakter</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HF, till utskrift</translation>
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
        <translation>&amp;EKG-signal</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Medelvärdes-EKG</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ktopiskt EKG</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>&amp;RR-HF-variabilitet</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Ta bort grupper...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Ny analys, snabb</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Övrigt</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabell</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ischemibörda</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Redigera &amp;kommentar</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Kvalitet</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Batteri</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektrod PÅ-AV</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Databas</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Hämta...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Spara...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Ta bort...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Arkivera...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Kataloger...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametrar...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Färger...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Alternativ...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>&amp;Maskinvaruinställningar...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>&amp;Arkivinställningar...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>&amp;Skrivarinställningar...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Språk</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Innehåll	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>S&amp;T-trend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 nivå, CH1 lutning</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 nivå, CH2 lutning</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 nivå, CH2 nivå</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>F&amp;ormer</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>Hel&amp;a EKG</translation>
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
        <translation>&amp;Läs av</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Skriv ut</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Hjälp om hjälpen</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>H&amp;F-trend</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>H&amp;ändelser</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>Patient&amp;identifiering...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Födelsedatum: ange dag, månad och år, eller inget av dem.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Födelsedatum: året måste vara inom %d...%d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Födelsedatum: månaden måste vara inom 1...12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Födelsedatum: dagen måste vara inom 1...%d i den månaden.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Namn: högst %d tecken, inga styrtecken.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>ID-nummer: högst %d tecken, inga styrtecken.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Namn: högst %d tecken när ID-numret har fler än %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Längd: 0 (ej angiven) eller %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Vikt: 0 (ej angiven) eller %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-fil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d ST-nivå (svart), ST-lutning (grå)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Patientens namn: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>slag/min</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Uppackningsfel!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Exempel:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TID</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>SLAG</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>HJÄRTFREKV.</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>VENTRIKULÄRT</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRIKULÄRT</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>tim : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTALT</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>FULLSTÄNDIG REGISTRERING</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG-RAPPORT</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Sjukhus/institution:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Läkare :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Assistent :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Patientens namn:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>SAMMANFATTNING 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>SAMMANFATTNING 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>TOTAL ISCHEMIBÖRDA</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normal ST</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Totalt antal händelser (händelser/timme):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentarer:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>HF-, RR-, ST-diagram</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Former och exempel</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>Halvtimmes-EKG</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Fullständigt EKG</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV-diagram</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Sammanfattningssida</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>HF-, RR-, ST-diagram</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld tim   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>ID-nummer: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Födelsedatum: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Ålder: %d år</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Längd: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Vikt: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Kön: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>man</translation>
    </message>
    <message>
        <source>female</source>
        <translation>kvinna</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Tid med förmaksflimmer / total undersökningstid (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Längsta förmaksflimmerepisod: %02u tim %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Startdatum och tid: %s  %02d tim %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Total undersökningstid: %02u tim %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Slutkriterium: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Funna NORMALA slag: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Funna VES/SVES: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Registreringskvalitet = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Stoppdatum och tid: %s   %02d tim %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Kvalitet CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>ST-höjning ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST-sänkning ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Virovu-utskrift</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Utskriftsstatus</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initierar...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: CreateDC() misslyckades</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Det går inte att initiera skrivaren.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Sidor</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopior</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Sidor totalt:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Välj en skrivare</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Installerade skrivare:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Allvarligt fel</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Sida %d av %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Slag per klass:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normala (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventrikulära (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventrikulära (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Uteslutna / artefakt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>I brus, ej räknade</translation>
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
        <translation>ST-höjning ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST-sänkning ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normal ST</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Tiden är ute!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Batteriet är slut!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Stoppkommando!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Batterifel!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Registreringskvalitet = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Antal L-slag = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Kvalitet CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Kvalitet CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>HF, händelser totalt</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>HF, VES totalt</translation>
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
        <translation>HF, SVES totalt</translation>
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
        <translation>HF, PAUS</translation>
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
        <translation>HF, hela registreringen (FF)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>HF, artefakter</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HF, till utskrift</translation>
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
        <translation>FF: %3.02f %%</translation>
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
        <translation>Datafilen kan inte öppnas !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Otillräckligt minne!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Skadad datafil: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u slag, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u slag</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>V-slag</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>VES-händ.</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>S-slag</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>SVES-händ.</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Slag</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Slag / VES-händelser / SVES-händelser:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Slag N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Observera!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Spara ändringarna?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Hämta patientdata!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Den aktuella datakatalogen är inte skrivbar, troligen är disken full eller skrivskyddad.
 Välj en annan datakatalog på en annan disk!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Databasen rymmer färre än 1000 registreringar.
 Välj en annan datakatalog eller ta bort några registreringar!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU EKG-SYSTEM MED FULLSTÄNDIG REGISTRERING </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Långtids-EKG-system (Holter) med fullständig registrering

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>IRDA-enheten hittades inte!
Kontrollera anslutningarna och MASKINVARUINSTÄLLNINGARNA!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Serieporten kan inte öppnas!
Porten används av ett annat program
eller är inte installerad.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Läsfel i Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Den visade registreringen har ändringar som inte är sparade.
Avläsningen av registreringsenheten ersätter den och ändringarna går förlorade.
Läsa av registreringsenheten ändå?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Ingen katalog har angetts för användarens privata filer.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Det går inte att skapa den privata katalogen %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Den privata katalogen %s är en symbolisk länk: avvisad.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Den privata katalogen %s är ingen katalog: avvisad.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Den privata katalogen %s tillhör en annan användare (uid %u): avvisad.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Den privata katalogen %s är öppen för andra användare (läge %s): avvisad.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Den här registreringen innehåller ändringar gjorda för hand (omklassade slag, artefakter).
En ny analys börjar om från EKG:t och kastar dem.
Analysera på nytt ändå?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Inspelaren kan inte förberedas härifrån: förberedelseprogrammet hookup finns inte i programmappen %s.
Installera om arbetsstationen, eller förbered inspelaren med dess eget förberedelseprogram.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Arkivering</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Datakatalog markerad för arkivering:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Arkivera</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Kontrollera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Patientlista</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Arkivinställningar</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Största arkivstorlek:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Välj målkatalog:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Ta bort grupper</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Kataloger</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Ny sökväg</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Ta bort sökväg</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Välj en databaskatalog</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Normalt slag (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Ventrikulär extrasystole (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Uteslutet slag (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s bakåt (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s framåt (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Rutnät på/av</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Dubbel amplitud</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Klassbokstäver på/av</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Händelseetiketter på/av</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu med LCD-display</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu med IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu med snabb IRDA</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Maskinvaruinställningar</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Virovu-enhet </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Automatisk hastighet</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteri</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elektrod PÅ-AV</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 nivå [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 lutning [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 nivå [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 lutning [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>HF-variabilitet</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>RR-intervall</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>RR-skillnad</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Ischemibörda</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Avläsning av registreringsenheten</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Söker registreringsenheten...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Avläsning av LCD-registreringsenheten via parallellporten.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Avläsning av registreringsenheten via IR-enheten på parallellporten.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Avbryter...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Föregående händelse</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Nästa händelse</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Gå till händelsen</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Hämta patientdata</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Ta bort patientdata</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>dd-mm-åå</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Undersökning (dd-mm-åå):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortera efter:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Registreringsdatum</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Födelsedatum:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>ID-nummer:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Födelsedatum: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>ID-nummer: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Patientidentifiering</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Födelsedatum (dag, månad, år):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Längd (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Vikt (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>ST-skala</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Spara patientdata</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Längd:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Kön:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Vikt:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datatyp</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Tillfällig</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Förutvärderad</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Utvärderad</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registreringar</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Förstärkning:</translation>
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
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Slag</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salvor</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Arkiverat från: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Registreringsdatum (dd mm åååå)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Datafel: %s måste vara mellan %s och %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>QRS-detektion</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Arytmianalys</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>HF-,  RR-analys</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>ST-analys</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>QRS-omklassificering</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>EKG-analys snabb FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Var god vänta !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d EKG-avsnitt kunde inte avkodas</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d EKG-avsnitt kunde inte avkodas</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Födelsedatum: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Felaktiga data !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Du måste ange patientens namn !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Felaktiga data</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Dagen måste vara mellan 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Månaden måste vara mellan 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Året måste vara större än 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Kan ej öppna serieporten !
ett annat program använder den.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Kan ej hitta IRDA kommunikationsmodulen !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Är EKG-kvaliteten bra ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Datum: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Tid: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Registreringsenheten är inte tom.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Registreringen har startat.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Kommunikationsfel!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Elektrodfel!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Batterifel!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Registreringsenheten är inte tom!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initierar...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU EKG-SYSTEM MED FULLSTÄNDIG REGISTRERING </translation>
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
        <translation>%d slag/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Patientidentifiering</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Födelsedatum (dag, månad, år):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Längd (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Vikt (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Man</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kvinna</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>ID-nummer: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Vad ska göras?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Rengör hudytan noggrant!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Använd bara EKG-elektroder av god kvalitet!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Kontrollera färgerna och placeringarna!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Fäst EKG-elektroderna noggrant!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>Inspelaren innehåller fortfarande en inspelning. En ny inspelning raderar den för gott.
Läs först in den i arbetsstationen (Läs av), om den inte redan är sparad.

Radera den och starta den nya inspelningen?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>SÖKER</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>HÄMTAR ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>KOMMUNIKATIONS FEL !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Kan ej hitta IRDA modulen!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Registreringen var ej OK!
Var god upprepa!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Kan ej öppna porten!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Hämta-DATA  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Hämta-DATA  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Hämta-DATA  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Seriella förbindelsen till IR-adaptern förlorades.
Ingenting laddades ned.
Kontrollera adapterns kabel och läs av inspelaren igen.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Inspelaren slutade svara.
Ingenting laddades ned.
Placera inspelaren framför IR-adaptern och läs av den igen.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>För många svar från inspelaren var förvanskade.
Ingenting laddades ned.
Placera inspelaren närmare IR-adaptern och läs av den igen.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Nedladdningen tog mycket längre tid än förbindelsen medger och stoppades.
Ingenting laddades ned.
Läs av inspelaren igen.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Inspelaren svarade inte.
Ingenting laddades ned.
Placera inspelaren framför IR-adaptern och läs av den igen.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Inspelaren bekräftade inte att nedladdningen var klar.
Ingenting sparades.
Läs av inspelaren igen.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>Inspelningen är större än den minnesstorlek som inspelaren anger.
Ingenting laddades ned.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Filnamnet är längre än 300 tecken.
Ingenting laddades ned.</translation>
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
        <translation>Hastighet: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Hastighet: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Hastighet: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Vill du verkligen skriva ut?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu EKG-rapport.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Skrivaren kan inte initieras.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>NORMALA / VES / SVES slag: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Patient: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Var god</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>vänta!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG-RAPPORT</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Fullständig registrering</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Utskrift</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>FULLSTÄNDIG REGISTRERING</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>VIROVU EKG-SYSTEM MED FULLSTÄNDIG REGISTRERING </translation>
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
        <translation>slag/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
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
        <translation>QRS-form %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Ventrikulär extrasystole</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Ventrikulär kuplett</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Ventrikulär salva</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Ventrikulär bigemini</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Ventrikulär takykardi</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Supraventrikulär extrasystole</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Supraventrikulär kuplett</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Supraventrikulär salva</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Supraventrikulär takykardi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Lägsta hjärtfrekvens</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Högsta hjärtfrekvens</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST-minimum</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST-maximum</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Manuella händelser</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektrod lossnad</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Till utskrift</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Alla händelser</translation>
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
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>HF-trend</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Ektopisk händelse</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST vänster</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST höger</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Medelvärdes-EKG CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Medelvärdes-EKG CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Medelvärdes-EKG, aktuellt</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Isoelektrisk och J-markering</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Ektopiskt EKG CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Ektopiskt EKG CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Valt slag CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Valt slag CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>RR-variabilitet</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>RR-variabilitet, andra</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektrod lossnat</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Batteri 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Batteri 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Tabelltext</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Tabellinjer</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabell, markerad timme</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabell, fjärde</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Markörlinje</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Färger</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Röd:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grön:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blå:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Välj...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Färgschema</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Anpassat</translation>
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
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Bakåt</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Framåt</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Sök &amp;nästa</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>St&amp;äng</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; hittades inte.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Filen hittades inte &quot;%1&quot; !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Uppspelningshastighet (fördröjning per steg, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Ektopiskt EKG:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>&amp;Medelvärdes-EKG:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>&amp;J-punkt (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>&amp;Takykardigräns (slag/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>&amp;Pausgräns (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>S&amp;VES-gräns (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>ST-h&amp;öjningsgräns (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analys</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Fast</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptiv</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Sparade remsor per händelsetyp</translation>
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
        <translation>Ingen gräns</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>ST-s&amp;änkningsgräns (mV):</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
</TS>
