<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Az aktuális adatkönyvtár nem írható!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Az aktuális meghajtón nincs elég hely a biztonságos archiváláshoz!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>Az aktuális adatkönyvtárban nincs adatbázis, vagy az sérült!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Nem a megfelelő adatkönyvtár van kiválasztva!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Hiba az ellenőrzéskor!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Zárjon be minden futó alkalmazást, és próbálja újra!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Ha az ellenőrzés most sem sikerül, végezze el újra az archiválást!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Sikeres ellenőrzés.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Az archív könyvtár elkészült.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Másolás CD-re.
	Zárja be a programot, és másolja a(z) %s könyvtár tartalmát a CD-re. Hagyja a CD-t a meghajtóban!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Beállítás ellenőrzése.
	Indítsa újra a programot, és győződjön meg róla, hogy a(z) %s menüpontban kiválasztott könyvtár a másolás helyére mutat!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Ellenőrzés.
	Válassza a(z) %s menüpontot, és nyomja meg a(z) %s gombot!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archiválás</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Hiba az archiváláskor!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Kérem, ellenőrizze, hogy az adatbázis nem üres vagy sérült-e!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Kérem, ellenőrizze, hogy van-e elég hely a lemezen!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Itt csak pozitív egész számot használjon!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>A legkisebb érték 10 MByte!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>A betegek listája fájl nem található. Kérem, ellenőrizze a beállításokat és az adattárolót!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Másolva: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d / %d felvétel átmásolva.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Az archiválás célja ennek az adatbázisnak a saját könyvtára vagy annak ARCHIV könyvtára (%s), nem az archiváló adathordozó! Másolja az ARCHIV tartalmát az adathordozóra, és azt adja meg archiválási célként.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Az archiváló adathordozó megtelt: az archívum %d fájlja (összesen %d) hiányzik vagy hiányos rajta (%s). Másolja az ARCHIV tartalmát egy elég szabad hellyel rendelkező adathordozóra!</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>Ú&amp;jra</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>A felvétel nem olvasható: </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Az aktuális felvétel nem az adatbázisból betöltött felvétel; előbb töltse be vagy mentse el.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Szabad hely: %ld MByte, %ld beteg adatainak.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>A nevet és a születési dátumot meg kell adni az azonosító ablakban !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Eltávolít %d bejegyzést?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Nincs elég hely a betegadatok mentéséhez!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Figyelem !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Erről a meghajtóról nem lehet adatot törölni!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Az utolsó adatkönyvtár nem törölhető!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Az adatbázis Patient.dat betegfájlja sérült: mérete (%zu bájt) nem 532 többszöröse. A teljes rekordok láthatók; ebbe az adatbázisba menteni és belőle törölni nem lehet.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>A Patient.dat %zu. rekordjának nevében nincs lezáró jel; 30 karakterre vágva látható.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Az adatbázis indexfájljai (_Name.X, _Born.X) nem egyeztek a Patient.dat fájllal; újra lettek építve belőle.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>A fájl nem nyitható meg: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>A fájl nem hozható létre: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>A fájl nem írható: %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>A fájl nem másolható ide: %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Az adatbázis megtelt (999 felvétel).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>A fájl nem hozható létre: %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>A(z) %s adatbázisfájl %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>A Patient.dat %zu. rekordja sérült (szabad jel: %d, adattípus: %d): nem jelenik meg a listában, és sem a helyét, sem a Virovu.%03zu és Forms.%03zu fájljait nem kapja meg más felvétel.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>A párhuzamos port nem nyitható meg: %s.
Kérem, ellenőrizze a HARDVERBEÁLLÍTÁST!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Az IRDA egység nem válaszol!
Kérem, ellenőrizze a csatlakozásokat és a HARDVERBEÁLLÍTÁST!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>A kiolvasás sikertelen: a rögzítő nem válaszol (hiba: %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Érvénytelen felvétel! A rögzítő memóriájában nincs Virovu felvétel.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Hiba a fájl írásakor.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Végzetes hiba.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>A párhuzamos port megszűnt: a kiolvasás leállt.
A megjelenített felvétel megmaradt.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>A kiolvasott felvétel nem tudta felváltani a Virovu.Mem fájlt.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>%d. blokk / %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Kamrai pár</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Kamrai salvó</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Kamrai bigeminia</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Kamrai tachycardia</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Supraventricularis pár</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Supraventricularis salvó</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>SZÜNET</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Supraventricularis tachycardia</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>nem létezik</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>nem szabályos fájl (mappa, csővezeték vagy eszköz)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>nagyobb, mint amekkora egy ilyen fájl lehet (%llu bájt)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nem olvasható</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>A fájl nem található: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hiba!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nincs elég memória!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Valóban nyomtatni szeretne?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>A nyomtató nem inicializálható.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu EKG lelet.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG LELET</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV diagramok</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Beteg: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Beteg: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>NORMÁL / VES / SVES ütés: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramok</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>óra : perc</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Összes ütés</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Normál ütések</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(ütés/perc)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összesítés</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>A programok üzeneteinek és példányzárának mappája, %s, nem használható (más felhasználóé, mások is használhatják, vagy nem hozható létre).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>A(z) %s példányzár-fájl nem hozható létre vagy nem zárolható (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>A példányrekord kulcsa, %s, nem olvasható és nem hozható létre.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>A futó példány osztott memóriás rekordja, /dev/shm%s, nem használható: más felhasználóé, vagy mások is használhatják (%s). Törölje, vagy jelentkezzen be újra, mielőtt újraindítja.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HR, &amp;esemény összesen</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HR, &amp;VES összesen</translation>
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
        <translation>HR, &amp;sves összesen</translation>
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
        <translation>HR, SZÜNET</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HR, sves TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>HR, &amp;kézi jelölés</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>HR, &amp;teljes felvétel</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HR, &amp;műtermékek</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HR, nyomtatásra</translation>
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
        <translation>&amp;EKG-jel</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Átlagolt EKG-jel</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;xtraszisztolés EKG-jel</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>&amp;RR-HR variabilitás</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>Csoportok &amp;törlése...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>Ú&amp;j analízis, gyors</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>Eg&amp;yéb</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Táblázat</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ischaemiás terhelés</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>&amp;Megjegyzés szerkesztése</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Jelminőség</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Elem</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektróda BE-KI</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;zerviz</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Adatbázis</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Betöltés...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Mentés...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Eltávolítás...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archiválás...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Könyvtárak...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>Beá&amp;llítások</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Paraméterek...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Színek...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opciók...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>&amp;Hardverbeállítás...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>&amp;Archiválás beállítása...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>&amp;Nyomtató beállítása...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Tartalom	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>&amp;ST-trend</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 szint, CH1 meredekség</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 szint, CH2 meredekség</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 szint, CH2 szint</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Formák</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>&amp;Teljes EKG</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Beteg</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Kiolvasás</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Nyomtatás</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Súgó használata</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>&amp;HR-trend</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Ese&amp;mények</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>Páciens &amp;azonosítása...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Születési dátum: adja meg a napot, a hónapot és az évet, vagy egyiket se.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Születési dátum: az év %d...%d között lehet.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Születési dátum: a hónap 1...12 között lehet.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Születési dátum: a nap abban a hónapban 1...%d között lehet.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Név: legfeljebb %d karakter, vezérlőkarakterek nélkül.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Azonosító: legfeljebb %d karakter, vezérlőkarakterek nélkül.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Név: legfeljebb %d karakter, ha az azonosító %d karakternél hosszabb.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Magasság: 0 (nincs megadva) vagy %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Testsúly: 0 (nincs megadva) vagy %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-fájl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d ST szint (fekete), ST meredekség (szürke)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Beteg neve: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>/perc</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Kicsomagolási hiba!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Minták:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>IDŐ</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>ÜTÉS</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>SZÍVFREKV.</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>KAMRAI</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SUPRAVENTRICULARIS</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>KÉZI</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>óra : perc</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>ÖSSZESEN</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>TELJES FELVÉTEL</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG LELET</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Kórház/intézet:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Orvos :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Asszisztens :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Beteg neve:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>ÖSSZEFOGLALÁS 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>ÖSSZEFOGLALÁS 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>TELJES ISCHAEMIÁS TERHELÉS</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normál ST</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Összes esemény (esemény/óra):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Megjegyzések:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Összesítés</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>HR, RR, ST diagramok</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Formák és minták</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>Félórás EKG</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Teljes EKG</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>HRV diagramok</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Összesítő oldal</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>HR, RR, ST diagramok</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld óra   %ld perc</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Azonosító szám: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Születési dátum: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Életkor: %d év</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Magasság: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Súly: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Nem: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>férfi</translation>
    </message>
    <message>
        <source>female</source>
        <translation>nő</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Pitvarfibrilláció ideje / teljes vizsgálati idő (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Leghosszabb pitvarfibrilláció: %02u óra %02u perc</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Kezdés dátuma és ideje: %s  %02d óra %02d perc</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Teljes vizsgálati idő: %02u óra %02u perc</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Leállás oka: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Talált NORMÁL ütések: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Talált VES/SVES ütések: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Felvételminőség = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Befejezés dátuma és ideje: %s   %02d óra %02d perc</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Minőség CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>ST eleváció ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST depresszió ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Virovu nyomtatás</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Nyomtatás állapota</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializálás...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: a CreateDC() nem sikerült</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>A nyomtató nem inicializálható.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Nyomtató:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Oldal</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Példány</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Összes oldal:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Nyomtató kiválasztása</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Telepített nyomtatók:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Végzetes hiba</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>%d. oldal / %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Ütések osztályonként:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normál (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Szupraventrikuláris (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Kamrai (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Kizárt / műtermék</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>Zajban, nem számolt</translation>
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
        <translation>ST eleváció ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>ST depresszió ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>normál ST</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Lejárt az idő!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Az elem lemerült!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Leállítási parancs!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Elem hiba!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Felvételminőség = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>L ütések száma = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Minőség CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Minőség CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>HR, esemény összesen</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>HR, VES összesen</translation>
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
        <translation>HR, sves összesen</translation>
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
        <translation>HR, SZÜNET</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HR, sves TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>HR, kézi jelölés</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>HR, teljes felvétel (PF)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>HR, műtermékek</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HR, nyomtatásra</translation>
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
        <translation>PF: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Beteg: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Az adatfájl nem nyitható meg !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Nincs elég memória!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Sérült adatfájl: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u ütés, %d /perc</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u ütés</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>V ütés</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>VES esem.</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>S ütés</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>SVES esem.</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Ütések</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Ütések / VES események / SVES események:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Ütések N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Figyelem!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Menti a változásokat?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Kérem, töltse be a beteg adatait!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Az aktuális adatkönyvtár nem írható, valószínűleg megtelt a lemez, vagy írásvédett.
 Kérem, válasszon másik adatkönyvtárat egy másik lemezen!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Az adatbázisban kevesebb mint 1000 felvételnek van hely.
 Kérem, válasszon másik adatkönyvtárat, vagy távolítson el felvételeket!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>TELJES FELVÉTELES EKG VIROVU RENDSZER </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Teljes felvételes Holter EKG-rendszer

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Az IRDA egység nem található!
Kérem, ellenőrizze a csatlakozásokat és a HARDVERBEÁLLÍTÁST!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>A soros port nem nyitható meg!
A portot másik program használja,
vagy nincs telepítve.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Virovu kiolvasási hiba</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>A megjelenített felvétel nem mentett változásokat tartalmaz.
A rögzítő kiolvasása felülírja, és a változások elvesznek.
Mégis kiolvassa a rögzítőt?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Nincs megadva mappa a felhasználó saját fájljai számára.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>A(z) %s saját mappa nem hozható létre: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>A(z) %s saját mappa szimbolikus hivatkozás: elutasítva.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>A(z) %s saját mappa nem mappa: elutasítva.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>A(z) %s saját mappa másik felhasználóé (uid %u): elutasítva.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>A(z) %s saját mappa más felhasználók számára is nyitott (mód %s): elutasítva.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Ez a felvétel kézi módosításokat tartalmaz (átsorolt ütések, műtermékek).
Az új analízis újra az EKG-ból indul, és elveti őket.
Mégis újra analizálja?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>A felvevő innen nem készíthető elő: a hookup előkészítő program nincs a(z) %s programmappában.
Telepítse újra a munkaállomást, vagy készítse elő a felvevőt a saját előkészítő programjával.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archiválás</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Archiválásra kijelölt adatkönyvtár:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archiválás</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Betegek listája</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Archiválás beállítása</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Az archívum legnagyobb mérete:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MByte</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Válassza ki a célkönyvtárat:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Csoportok törlése</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Könyvtárak</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Új útvonal</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Útvonal törlése</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Válasszon adatbázis-könyvtárat</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Normál ütés (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Kamrai extraszisztolé (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Kizárt ütés (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s vissza (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s előre (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Rács be/ki</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Kétszeres amplitúdó</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Osztálybetűk be/ki</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Eseményfeliratok be/ki</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu LCD kijelzővel</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu gyors IRDA-val</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Hardverbeállítás</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Virovu készülék </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Automatikus sebesség</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elektróda BE-KI</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 szint [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 meredekség [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 szint [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 meredekség [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>HR variabilitás</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>RR-intervallumok</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>RR-különbség</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Ischaemiás terhelés</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jelminőség</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Rögzítő kiolvasása</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>A rögzítő keresése...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Az LCD-s rögzítő kiolvasása a párhuzamos porton.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>A rögzítő kiolvasása a párhuzamos portra kötött infravörös egységen át.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Leállítás...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Előző esemény</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Következő esemény</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Ugrás az eseményre</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Betegadatok betöltése</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Betegadatok eltávolítása</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>nn-hh-éé</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Vizsgálat (nn-hh-éé):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Rendezés:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Felvétel dátuma</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Születési dátum:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Azonosító szám:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Születési dátum: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Azonosító szám: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Beteg azonosítása</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Születési dátum (nap, hó, év):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Magasság (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Súly (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>ST skála</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Betegadatok mentése</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Beteg</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Magasság:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Nem:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Súly:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Adattípus</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Ideiglenes</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Előértékelt</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Kiértékelt</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Felvételek</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Erősítés:</translation>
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
        <translation>Rács</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Ütések</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Sorozatok</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archiválva innen: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Dátum: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Felvétel dátuma (nn hh éééé)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Adathiba: a(z) %s értéke %s és %s között lehet.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>QRS felismerés</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Aritmia analízis</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>HR,  RR analízis</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>ST analízis</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>QRS újraosztályozás</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>EKG analízis gyors FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Kérem várjon !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d EKG-szakasz nem dekódolható</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d EKG-szakasz nem dekódolható</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Születési dátum: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Hibás adat !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Meg kell adni a beteg nevét !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Hibás adat</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>A nap 1...31 között legyen!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>A hónap 1...12 között legyen!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Az év legyen nagyobb 1800-nál!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>A soros port nem nyitható meg !
más program használja.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Az IRDA modul nem található !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Jó az EKG minősége ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Dátum: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Idő: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> A készülék nem üres.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> A felvétel elindult.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Kommunikációs hiba!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Elektróda hiba!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Elem hiba!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>A készülék nem üres!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializálás...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>TELJES FELVÉTELES EKG VIROVU RENDSZER </translation>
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
        <translation>%d ütés/perc</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Beteg azonosítása</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Születési dátum (nap, hó, év):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Magasság (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Súly (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Férfi</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Nő</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Azonosító szám: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Mi a teendő?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Gondosan tisztítsa meg a bőrfelületet!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Csak jó minőségű EKG-elektródát használjon!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Ellenőrizze a színeket és a helyeket!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Gondosan rögzítse az EKG-elektródákat!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>A felvevő még egy felvételt tárol. Új felvétel indítása végleg törli.
Előbb olvassa be a munkaállomásba (Kiolvasás), ha még nincs eltárolva.

Törli, és elindítja az új felvételt?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>KERESÉS</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>OLVASÁS ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>KOMMUNIKÁCIÓS HIBA !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Az IRDA modul nem található!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>A kiolvasás nem sikerült!
Kérem, ismételje meg!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>A port nem nyitható meg!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Kiolvasás  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Kiolvasás  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Kiolvasás  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Megszakadt a soros kapcsolat az infravörös adapterrel.
Semmi sem töltődött le.
Ellenőrizze az adapter kábelét, és olvassa ki újra a készüléket.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>A készülék nem válaszol tovább.
Semmi sem töltődött le.
Helyezze a készüléket az infravörös adapter elé, és olvassa ki újra.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>A készülék túl sok válasza sérült.
Semmi sem töltődött le.
Helyezze a készüléket közelebb az infravörös adapterhez, és olvassa ki újra.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>A letöltés sokkal tovább tartott, mint amit a vonal lehetővé tesz, ezért leállt.
Semmi sem töltődött le.
Olvassa ki újra a készüléket.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>A készülék nem válaszolt.
Semmi sem töltődött le.
Helyezze a készüléket az infravörös adapter elé, és olvassa ki újra.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>A készülék nem igazolta vissza a letöltés végét.
Semmi sem maradt meg.
Olvassa ki újra a készüléket.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>A felvétel nagyobb, mint a készülék által jelzett memóriaméret.
Semmi sem töltődött le.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>A fájlnév hosszabb 300 karakternél.
Semmi sem töltődött le.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Beteg: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Sebesség: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Sebesség: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Sebesség: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Valóban nyomtatni szeretne?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Virovu EKG lelet.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>A nyomtató nem inicializálható.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>NORMÁL / VES / SVES ütés: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Beteg: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Kérem,</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>várjon!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>VIROVU EKG LELET</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Teljes felvétel</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>TELJES FELVÉTEL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>TELJES FELVÉTELES EKG VIROVU RENDSZER </translation>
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
        <translation>ütés/perc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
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
        <translation>QRS forma %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Kamrai extraszisztolé</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Kamrai pár</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Kamrai salvó</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Kamrai bigeminia</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Kamrai tachycardia</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Supraventricularis extraszisztolé</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Supraventricularis pár</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Supraventricularis salvó</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Supraventricularis tachycardia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Legkisebb szívfrekvencia</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Legnagyobb szívfrekvencia</translation>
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
        <translation>Kézi események</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Műtermék</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektróda leesett</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Nyomtatásra</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Minden esemény</translation>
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
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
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
        <translation>Nagyítás</translation>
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
        <translation>Háttér</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>HR trend</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Extraszisztolés esemény</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST bal</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST jobb</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Átlagolt EKG CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Átlagolt EKG CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Átlagolt EKG, aktuális</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Izoelektromos és J jelek</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Extraszisztolés EKG CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Extraszisztolés EKG CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Kijelölt ütés CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Kijelölt ütés CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>RR variabilitás</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>RR variabilitás, második</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektróda leesett</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Elem 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Elem 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Táblázat szöveg</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Táblázat vonalai</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Táblázat, kijelölt óra</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Táblázat, negyedik</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Kurzorvonal</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elem</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Vörös:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zöld:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Kék:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Vá&amp;lasztás...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Színséma</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Egyéni</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Alap&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Vissza</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Előre</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Tartalom</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Ke&amp;resés:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Következő</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; nem található.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>A fájl nem található: &quot;%1&quot; !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciók</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Lejátszási sebesség (késleltetés lépésenként, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Extraszisztolés EKG:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>Át&amp;lagolt EKG:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>&amp;J pont (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>&amp;Tachycardia határérték (ütés/perc):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>S&amp;zünet határérték (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>S&amp;VES határérték (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>ST-&amp;eleváció határérték (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analízis</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Rögzített</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>Ada&amp;ptív</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Tárolt csíkok eseménytípusonként</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Kamrai</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Supraventricularis</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nincs korlát</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>ST-&amp;depresszió határérték (mV):</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Alapértelmezés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
</TS>
