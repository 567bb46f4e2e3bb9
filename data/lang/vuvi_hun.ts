<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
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
        <translation>&amp;Egyéb</translation>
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
        <translation>&amp;Beállítások</translation>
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
        <translation>&amp;Súgó</translation>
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
        <source>&amp;HRtrend</source>
        <translation>&amp;HR-trend</translation>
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
        <source>&amp;Events</source>
        <translation>&amp;Események</translation>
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
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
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
</context>
</TS>
