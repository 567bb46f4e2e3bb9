<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Directorul de date curent nu poate fi scris!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Nu există suficient spațiu pe unitatea curentă pentru o arhivare sigură!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>În directorul de date curent nu există bază de date sau aceasta este deteriorată!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Nu este selectat directorul de date corect!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Eroare la verificare!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Închideți toate aplicațiile deschise și încercați din nou!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Dacă nici de această dată verificarea nu reușește, repetați arhivarea!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Verificare reușită.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Directorul de arhivă este complet.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Copiere pe CD.
	Închideți programul și copiați conținutul directorului %s pe CD. Lăsați CD-ul în unitate!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Verificarea configurării.
	Redeschideți programul și asigurați-vă că directorul ales în meniul %s indică locul copierii!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Verificare.
	Alegeți meniul %s și apăsați butonul %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Arhivare</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Eroare la arhivare!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Verificați dacă baza de date este goală sau deteriorată!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Verificați dacă există suficient spațiu pe disc!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Folosiți aici doar numere întregi!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Limita minimă este 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Fișierul listei pacienților nu a fost găsit. Verificați configurarea și suportul de date!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Copiat: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d din %d înregistrări copiate.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Destinația arhivei este chiar directorul acestei baze de date sau directorul ei ARCHIV (%s), nu suportul de arhivare! Copiați ARCHIV pe suport și alegeți suportul ca destinație a arhivei.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Suportul de arhivare este plin: %d din cele %d fișiere ale arhivei lipsesc sau sunt incomplete pe el (%s). Copiați ARCHIV pe un suport cu suficient spațiu liber!</translation>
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
        <translation>Anulare</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reîncercare</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Înregistrarea nu poate fi citită: </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Înregistrarea curentă nu este cea încărcată din baza de date; încărcați-o sau salvați-o mai întâi.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Spațiu liber %ld MB pentru datele a %ld pacienți.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Numele și data nașterii trebuie introduse în fereastra de identificare !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Doriți să ștergeți %d înregistrare (înregistrări)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Spațiu insuficient pentru salvarea datelor pacientului!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Atenție !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Datele nu pot fi șterse de pe această unitate!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Ultimul director de date nu poate fi șters!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Fișierul de pacienți Patient.dat al bazei de date este deteriorat: dimensiunea sa (%zu octeți) nu este multiplu de 532. Sunt afișate înregistrările complete; nu se poate salva sau șterge nimic din această bază de date.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Numele înregistrării %zu din Patient.dat nu are marcaj de sfârșit; este afișat trunchiat la 30 de caractere.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Fișierele index ale bazei de date (_Name.X, _Born.X) nu corespundeau cu Patient.dat; au fost refăcute din acesta.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Fișierul nu poate fi deschis: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Fișierul nu poate fi creat: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Fișierul nu poate fi scris: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Fișierul nu poate fi copiat în %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Baza de date este plină (999 de înregistrări).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Fișierul nu poate fi creat: %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Fișierul bazei de date %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Înregistrarea %zu din Patient.dat este deteriorată (marcaj liber %d, tip de date %d): nu este listată, iar nici locul ei, nici fișierele ei Virovu.%03zu și Forms.%03zu nu sunt folosite pentru o altă înregistrare.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Portul paralel nu poate fi deschis: %s.
Verificați CONFIGURAREA HARDWARE!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Cutia IRDA nu răspunde!
Verificați conexiunile și CONFIGURAREA HARDWARE!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Citirea a eșuat: înregistratorul nu răspunde (eroare %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Înregistrare invalidă! Memoria înregistratorului nu conține nicio înregistrare Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Eroare la scrierea fișierului.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Eroare fatală.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Portul paralel a dispărut: citirea s-a oprit.
Înregistrarea afișată a fost păstrată.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>Înregistrarea citită nu a putut înlocui Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Blocul %d din %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Cuplet ESV</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salvă ESV</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigeminism ESV</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Tahicardie ventriculară</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Cuplet ESSV</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salvă ESSV</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZĂ</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Tahicardie supraventriculară</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>nu există</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>nu este un fișier obișnuit (un dosar, un canal sau un dispozitiv)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>este mai mare decât poate fi un astfel de fișier (%llu octeți)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nu poate fi citit</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Fișierul nu a fost găsit: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Eroare!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Memorie insuficientă!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Sigur doriți să tipăriți?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Imprimanta nu poate fi inițializată.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Raport ECG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPORT ECG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagrame VFC</translation>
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
        <translation>Bătăi NORMALE / ESV / ESSV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrame</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>oră : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Total bătăi</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Bătăi normale</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(băt/min)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Dosarul mesajelor și al blocării de instanță ale programelor, %s, nu poate fi folosit (aparține altui utilizator, alții îl pot folosi sau nu poate fi creat).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Fișierul de blocare a instanței %s nu poate fi creat sau blocat (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>Cheia înregistrării instanței, %s, nu poate fi citită sau creată.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Înregistrarea din memoria partajată a instanței care rulează, /dev/shm%s, nu poate fi folosită: aparține altui utilizator sau alții o pot folosi (%s). Ștergeți-o sau autentificați-vă din nou înainte de a porni din nou.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>FC, total &amp;evenimente</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>FC, total &amp;ESV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, ESV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, ESV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, ESV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, ESV BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>FC, FCm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>FC, total E&amp;SSV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, ESSV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, ESSV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, ESSV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUZĂ</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESSV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>FC, &amp;manual</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>FC, înregistrare &amp;completă</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>FC, &amp;artefacte</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, de tipărit</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmax</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>Semnal &amp;ECG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>ECG &amp;mediat</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>ECG e&amp;ctopic</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilitate &amp;RR-FC</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>Ș&amp;tergere grupuri...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>Analiză &amp;nouă, rapidă</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Diverse</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabel</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Încărcare &amp;ischemică</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Editare &amp;comentariu</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Calitate</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Baterie</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Electrod ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervice</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Bază de date</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>Încăr&amp;care...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvare...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>Ș&amp;tergere...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Arhivare...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Directoare...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>C&amp;onfigurare</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametri...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Culori...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opțiuni...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Configurare &amp;hardware...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Configurare a&amp;rhivă...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Configurare i&amp;mprimantă...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Limbă</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;jutor</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Cuprins	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Tendință &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 nivel, CH1 pantă</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 nivel, CH2 pantă</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 nivel, CH2 nivel</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Forme</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG co&amp;mplet</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>VF&amp;C</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Pacient</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>Citi&amp;re</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tipărire</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Utilizarea ajutorului</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>Tendi&amp;nță FC</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>E&amp;venimente</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identificare pacient...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Data nașterii: dați ziua, luna și anul, sau niciunul.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Data nașterii: anul trebuie să fie în intervalul %d...%d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Data nașterii: luna trebuie să fie în intervalul 1...12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Data nașterii: ziua trebuie să fie în intervalul 1...%d în acea lună.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Nume: cel mult %d caractere, fără caractere de control.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Număr de identificare: cel mult %d caractere, fără caractere de control.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Nume: cel mult %d caractere când numărul de identificare are mai mult de %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Înălțime: 0 (nedată) sau %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Greutate: 0 (nedată) sau %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Fișier PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d nivel ST (negru), pantă ST (gri)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Numele pacientului: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Eroare de despachetare!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Exemple:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>BĂTĂI</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>FRECV. CARD.</translation>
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
        <translation>oră : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ÎNREGISTRARE COMPLETĂ</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPORT ECG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Spital/institut:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Medic :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Asistent :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Numele pacientului:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>REZUMAT 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>REZUMAT 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>ÎNCĂRCARE ISCHEMICĂ TOTALĂ</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Total evenimente (evenimente/oră):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarii:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Rezumat</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Diagrame FC, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Forme și exemple</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>ECG de o jumătate de oră</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>ECG complet</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagrame VFC</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Pagina de rezumat</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Diagrame FC, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Număr de identificare: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Data nașterii: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Vârsta: %d ani</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Înălțime: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Greutate: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Sex: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>masculin</translation>
    </message>
    <message>
        <source>female</source>
        <translation>feminin</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Durata fibrilației atriale / durata totală a examinării (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Cel mai lung episod de fibrilație atrială: %02u ore %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Data și ora de început: %s  %02d ora %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Durata totală a examinării: %02u ore %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Criteriu de oprire: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Bătăi NORMALE găsite: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>ESV/ESSV găsite: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Calitatea înregistrării = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Data și ora de sfârșit: %s   %02d ora %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Calitate CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Supradenivelare ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Subdenivelare ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Tipărire Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Starea tipăririi</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inițializare...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: CreateDC() a eșuat</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Imprimanta nu poate fi inițializată.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimantă:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagini</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Exemplare</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Total pagini:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Alegeți o imprimantă</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Imprimante instalate:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Eroare fatală</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Pagina %d din %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Bătăi pe clase:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normale (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventriculare (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventriculare (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Excluse / artefact</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>În zgomot, nenumărate</translation>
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
        <translation>Supradenivelare ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Subdenivelare ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Timpul a expirat!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Bateria descărcată!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Comandă de oprire!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Eroare de baterie!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Calitatea înregistrării = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Număr de bătăi L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Calitate CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Calitate CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>FC, total evenimente</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>FC, total ESV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, ESV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, ESV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, ESV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, ESV BIG</translation>
    </message>
    <message>
        <source>HR, HRmin</source>
        <translation>FC, FCmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>FC, total ESSV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, ESSV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, ESSV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, ESSV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUZĂ</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESSV TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>FC, manual</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>FC, înregistrare completă (FA)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>FC, artefacte</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, de tipărit</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmin</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmax</translation>
    </message>
    <message>
        <source>AF: %3.02f %%</source>
        <translation>FA: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacient: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>FC:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Fișierul de date nu poate fi deschis !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Memorie insuficientă!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Fișier de date deteriorat: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u bătăi, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u bătăi</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Bătăi V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Even. ESV</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Bătăi S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Even. ESSV</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Bătăi</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Bătăi / evenimente ESV / evenimente ESSV:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Bătăi N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Atenție!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Salvați modificările?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Vă rugăm să încărcați datele pacientului!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Directorul de date curent nu poate fi scris; probabil discul este plin sau protejat la scriere.
 Vă rugăm să alegeți alt director de date pe alt disc!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Baza de date poate cuprinde mai puțin de 1000 de înregistrări.
 Vă rugăm să alegeți alt director de date sau să ștergeți înregistrări!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEM ECG VIROVU CU ÎNREGISTRARE COMPLETĂ </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Sistem Holter ECG cu înregistrare completă

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Cutia IRDA nu a fost găsită!
Verificați conexiunile și CONFIGURAREA HARDWARE!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Portul serial nu poate fi deschis!
Portul este ocupat de alt program
sau nu este instalat.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Eroare la citirea Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Înregistrarea afișată are modificări nesalvate.
Citirea înregistratorului o înlocuiește, iar modificările se pierd.
Citiți totuși înregistratorul?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Nu este indicat niciun director pentru fișierele private ale utilizatorului.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Directorul privat %s nu poate fi creat: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Directorul privat %s este o legătură simbolică: refuzat.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Directorul privat %s nu este un director: refuzat.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Directorul privat %s aparține altui utilizator (uid %u): refuzat.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Directorul privat %s este deschis altor utilizatori (mod %s): refuzat.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Această înregistrare conține modificări manuale (bătăi reclasificate, artefacte).
O analiză nouă pornește din nou de la ECG și le elimină.
Analizați din nou oricum?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Înregistratorul nu poate fi pregătit de aici: programul de pregătire hookup nu este în dosarul programelor %s.
Reinstalați stația de lucru sau pregătiți înregistratorul cu propriul său program de pregătire.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Arhivare</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Director de date marcat pentru arhivare:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Arhivare</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Verificare</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Lista pacienților</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Configurare arhivă</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Dimensiunea maximă a arhivei:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Alegeți directorul de destinație:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Ștergere grupuri</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directoare</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Cale nouă</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Ștergere cale</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Alegeți un director de bază de date</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Bătaie normală (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Extrasistolă ventriculară (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Bătaie exclusă (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s înapoi (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s înainte (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Grilă pornit/oprit</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Amplitudine dublă</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Litere de clasă pornit/oprit</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Etichete evenimente pornit/oprit</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu cu afișaj LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu cu IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu cu IRDA rapid</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Configurare hardware</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Aparat Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Viteză automată</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Baterie</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Electrod ON-OFF</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 nivel [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 pantă [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 nivel [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 pantă [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Variabilitate FC</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Intervale RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Diferența RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Încărcare ischemică</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Citire înregistrator</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Se caută înregistratorul...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Citirea înregistratorului LCD prin portul paralel.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Citirea înregistratorului prin cutia infraroșie de pe portul paralel.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Se oprește...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evenimentul anterior</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evenimentul următor</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Salt la eveniment</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Încărcare date pacient</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Ștergere date pacient</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>zz-ll-aa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Examinare (zz-ll-aa):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dată</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortare după:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Data înregistrării</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Data nașterii:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Număr de identificare:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Data nașterii: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Număr de identificare: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificarea pacientului</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data nașterii (zi, lună, an):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Înălțime (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Greutate (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Scală ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Salvare date pacient</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacient</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Înălțime:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Greutate:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tip de date</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Temporar</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Pre-evaluat</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Evaluat</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Înregistrări</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Amplificare:</translation>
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
        <translation>Grilă</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Bătăi</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salve</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Arhivat din: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Data înregistrării (zz ll aaaa)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Eroare de date: %s trebuie să fie între %s și %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Detecție QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Analiza aritmiilor</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Analiza FC,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Analiza ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Reclasificare QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Analiză ECG rapidă FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Vă rugăm așteptați !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d segment ECG nu a putut fi decodat</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>Segmente ECG care nu au putut fi decodate: %d</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Data nașterii: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Date incorecte !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Trebuie să introduceți numele pacientului !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Date incorecte</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Ziua trebuie să fie între 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Luna trebuie să fie între 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Anul trebuie să fie mai mare decât 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Portul serial nu poate fi deschis !
este folosit de alt program.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Modulul de comunicație IRDA nu a fost găsit !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Calitatea ECG este bună ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Data: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Ora: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Înregistratorul nu este gol.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Înregistrarea a pornit.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Eroare de comunicație!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Eroare de electrod!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Eroare de baterie!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Înregistratorul nu este gol!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inițializare...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEM ECG VIROVU CU ÎNREGISTRARE COMPLETĂ </translation>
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
        <translation>%d băt/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificarea pacientului</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data nașterii (zi, lună, an):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Înălțime (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Greutate (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Feminin</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Număr de identificare: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Ce trebuie făcut?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Curățați cu grijă suprafața pielii!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Folosiți numai electrozi ECG de bună calitate!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Verificați culorile și pozițiile!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Fixați cu grijă electrozii ECG!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>Înregistratorul conține încă o înregistrare. O înregistrare nouă o șterge definitiv.
Citiți-o întâi în stația de lucru (Citire), dacă nu este deja stocată.

O ștergeți și porniți înregistrarea nouă?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>CĂUTARE</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>CITIRE ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>EROARE DE COMUNICAȚIE !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Modulul IRDA nu a fost găsit!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Citirea nu a reușit!
Vă rugăm să o repetați!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Portul nu poate fi deschis!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Citire  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Citire  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Citire  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Legătura serială cu adaptorul infraroșu s-a pierdut.
Nu s-a descărcat nimic.
Verificați cablul adaptorului și citiți din nou înregistratorul.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Înregistratorul nu mai răspunde.
Nu s-a descărcat nimic.
Așezați înregistratorul în fața adaptorului infraroșu și citiți-l din nou.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Prea multe răspunsuri ale înregistratorului au fost alterate.
Nu s-a descărcat nimic.
Apropiați înregistratorul de adaptorul infraroșu și citiți-l din nou.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Descărcarea a durat mult mai mult decât permite linia și a fost oprită.
Nu s-a descărcat nimic.
Citiți din nou înregistratorul.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Înregistratorul nu a răspuns.
Nu s-a descărcat nimic.
Așezați înregistratorul în fața adaptorului infraroșu și citiți-l din nou.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Înregistratorul nu a confirmat sfârșitul descărcării.
Nu s-a păstrat nimic.
Citiți din nou înregistratorul.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>Înregistrarea este mai mare decât dimensiunea memoriei raportată de înregistrator.
Nu s-a descărcat nimic.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Numele fișierului are mai mult de 300 de caractere.
Nu s-a descărcat nimic.</translation>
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
        <translation>Viteză: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Viteză: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Viteză: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Sigur doriți să tipăriți?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Raport ECG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Imprimanta nu poate fi inițializată.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Bătăi NORMALE / ESV / ESSV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacient: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Vă rugăm</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>așteptați!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPORT ECG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Înregistrare completă</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ÎNREGISTRARE COMPLETĂ</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEM ECG VIROVU CU ÎNREGISTRARE COMPLETĂ </translation>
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
        <translation>băt/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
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
        <translation>Forma QRS %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Extrasistolă ventriculară</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Cuplet ventricular</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Salvă ventriculară</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Bigeminism ventricular</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Tahicardie ventriculară</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Extrasistolă supraventriculară</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Cuplet supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Salvă supraventriculară</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Tahicardie supraventriculară</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Frecvența cardiacă minimă</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Frecvența cardiacă maximă</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST minim</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST maxim</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Evenimente manuale</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefact</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Electrod deconectat</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>De tipărit</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Toate evenimentele</translation>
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
        <translation>Tipărire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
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
        <translation>Fundal</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Tendință FC</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Eveniment ectopic</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST stânga</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST dreapta</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>ECG mediat CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>ECG mediat CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>ECG mediat, curent</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Repere izoelectric și J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>ECG ectopic CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>ECG ectopic CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Bătaie selectată CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Bătaie selectată CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Variabilitate RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Variabilitate RR, a doua</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Electrod deconectat</translation>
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
        <translation>Text tabel</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Linii tabel</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabel, ora marcată</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabel, a patra</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Linie cursor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Culori</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Roșu:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Albastru:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Ale&amp;gere...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Schemă de culori</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizat</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Implicit&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Îna&amp;poi</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Îna&amp;inte</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Cuprins</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Că&amp;utare:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Următ&amp;orul</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Înc&amp;hide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>„%1” nu a fost găsit.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Fișierul nu a fost găsit „%1” !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Opțiuni</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Viteză de redare (întârziere pe pas, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>ECG e&amp;ctopic:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>ECG &amp;mediat:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Punct &amp;J (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Limită &amp;tahicardie (bătăi/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Limită &amp;pauză (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Limită ESS&amp;V (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Limită supra&amp;denivelare ST (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiză</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Fix</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptiv</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Benzi stocate pe tip de eveniment</translation>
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
        <translation>Fără limită</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Limită su&amp;bdenivelare ST (mV):</translation>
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
        <translation>Anulare</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Implicit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;utor</translation>
    </message>
</context>
</TS>
