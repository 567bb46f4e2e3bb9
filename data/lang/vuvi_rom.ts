<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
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
        <translation>Bază de &amp;date</translation>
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
        <translation>&amp;Configurare</translation>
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
        <source>&amp;HRtrend</source>
        <translation>Tendință &amp;FC</translation>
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
        <translation>ECG &amp;complet</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Evenimente</translation>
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
        <translation>Ci&amp;tire</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Tipărire</translation>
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
</context>
</TS>
