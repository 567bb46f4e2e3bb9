<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>HR, suma &amp;zdarzeń</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>HR, suma &amp;VES</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>HR, VES ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>HR, VES CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>HR, VES RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>HR, VES BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>HR, HRm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HR, VES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>HR, suma &amp;SVES</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>HR, SVES ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>HR, SVES CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>HR, SVES RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>HR, HRmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>HR, PAUZA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>HR, SVES TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>HR, &amp;ręczne</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>HR, &amp;pełny zapis</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>HR, &amp;artefakty</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>HR, do wydruku</translation>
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
        <translation>Sygnał &amp;EKG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Uśrednione EKG</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>E&amp;ktopowe EKG</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Zmienność &amp;RR-HR</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Usuń grupy...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nowa analiza, szybka</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Inne</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabela</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Obciążenie &amp;niedokrwieniem</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Edycja &amp;komentarza</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Jakość</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Bateria</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elektroda WŁ-WYŁ</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;erwis</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Baza danych</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Wczytaj...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Zapisz...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archiwizuj...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Katalogi...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametry...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Kolory...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Ustawienia &amp;sprzętu...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Ustawienia a&amp;rchiwum...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Ustawienia &amp;drukarki...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Spis treści	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>Trend &amp;HR</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Trend &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 poziom, CH1 nachylenie</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 poziom, CH2 nachylenie</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 poziom, CH2 poziom</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Kształty</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>&amp;Pełne EKG</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Zdarzenia</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Pacjent</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Odczyt</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Plik PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Uwaga!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Zapisać zmiany?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Proszę wczytać dane pacjenta!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Nie można zapisywać w bieżącym katalogu danych; dysk jest prawdopodobnie pełny lub zabezpieczony przed zapisem.
 Proszę wybrać inny katalog danych na innym dysku!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Baza danych mieści mniej niż 1000 zapisów.
 Proszę wybrać inny katalog danych lub usunąć niektóre zapisy!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTEM VIROVU PEŁNEGO ZAPISU EKG </translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
System holterowski EKG z pełnym zapisem

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Nie znaleziono modułu IRDA!
Proszę sprawdzić połączenia i USTAWIENIA SPRZĘTU!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Nie można otworzyć portu szeregowego!
Port jest zajęty przez inny program
lub nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Błąd odczytu Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>Wyświetlany zapis zawiera niezapisane zmiany.
Odczyt rejestratora zastąpi go, a zmiany zostaną utracone.
Mimo to odczytać rejestrator?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>WYSZUKIWANIE</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>ODCZYT ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>BŁĄD KOMUNIKACJI !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Nie znaleziono modułu IRDA!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Odczyt nie powiódł się!
Proszę go powtórzyć!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Nie można otworzyć portu!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Odczyt  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Odczyt  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Odczyt  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
