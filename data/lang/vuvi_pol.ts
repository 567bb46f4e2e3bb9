<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Nie można zapisywać w bieżącym katalogu danych!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Na bieżącym napędzie brak miejsca na bezpieczną archiwizację!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>W bieżącym katalogu danych nie ma bazy danych lub jest ona uszkodzona!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Wybrano niewłaściwy katalog danych!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Błąd weryfikacji!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Zamknij wszystkie uruchomione aplikacje i spróbuj ponownie!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Jeśli i tym razem weryfikacja się nie powiedzie, powtórz archiwizację!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Weryfikacja zakończona pomyślnie.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Katalog archiwum jest gotowy.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Kopiowanie na CD.
	Zamknij program i skopiuj zawartość katalogu %s na płytę CD. Pozostaw płytę w napędzie!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Sprawdzenie ustawień.
	Uruchom ponownie program i upewnij się, że katalog wybrany w menu %s wskazuje miejsce kopiowania!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Weryfikacja.
	Wybierz menu %s i naciśnij przycisk %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archiwizacja</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Błąd archiwizacji!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Proszę sprawdzić, czy baza danych nie jest pusta lub uszkodzona!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Proszę sprawdzić, czy na dysku jest wystarczająco miejsca!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Proszę używać tu tylko liczb całkowitych!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Minimalna wartość to 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Nie znaleziono pliku listy pacjentów. Proszę sprawdzić ustawienia i nośnik danych!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Skopiowano: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>Skopiowano %d z %d zapisów.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Celem archiwum jest folder tej bazy danych lub jej folder ARCHIV (%s), a nie nośnik archiwum! Skopiuj ARCHIV na nośnik i wybierz nośnik jako cel archiwum.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Nośnik archiwum jest pełny: %d z %d plików archiwum brakuje na nim lub są niekompletne (%s). Skopiuj ARCHIV na nośnik z wystarczającą ilością wolnego miejsca!</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Nie można odczytać zapisu </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Bieżący zapis nie jest zapisem wczytanym z bazy danych; najpierw go wczytaj lub zapisz.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Wolne miejsce %ld MB na dane %ld pacjentów.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Nazwisko i data urodzenia muszą być podane w oknie identyfikacji !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Czy usunąć %d pozycję (pozycje)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Za mało miejsca na zapisanie danych pacjenta!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Uwaga !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Nie można usunąć danych z tego napędu!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Ostatniego katalogu danych nie można usunąć!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Plik pacjentów Patient.dat bazy danych jest uszkodzony: jego rozmiar (%zu bajtów) nie jest wielokrotnością 532. Wyświetlane są pełne rekordy; w tej bazie nie można niczego zapisać ani z niej usunąć.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Nazwisko rekordu %zu w Patient.dat nie ma znacznika końca; jest wyświetlane obcięte do 30 znaków.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Pliki indeksów bazy danych (_Name.X, _Born.X) nie pasowały do Patient.dat; zostały z niego odbudowane.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Nie można otworzyć pliku %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Nie można utworzyć pliku %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Nie można zapisać pliku %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Nie można skopiować pliku do %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Baza danych jest pełna (999 zapisów).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Nie można utworzyć pliku %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Plik bazy danych %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Rekord %zu w Patient.dat jest uszkodzony (znacznik wolnego miejsca %d, typ danych %d): nie jest wyświetlany na liście, a ani jego miejsce, ani jego pliki Virovu.%03zu i Forms.%03zu nie są używane dla innego zapisu.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Nie można otworzyć portu równoległego: %s.
Proszę sprawdzić USTAWIENIA SPRZĘTU!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Moduł IRDA nie odpowiada!
Proszę sprawdzić połączenia i USTAWIENIA SPRZĘTU!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Odczyt nie powiódł się: rejestrator nie odpowiada (błąd %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Nieprawidłowy zapis! Pamięć rejestratora nie zawiera zapisu Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Błąd zapisu pliku.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Błąd krytyczny.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Port równoległy zniknął: odczyt został przerwany.
Wyświetlany zapis pozostał bez zmian.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>Odczytany zapis nie mógł zastąpić pliku Virovu.Mem.</translation>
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
        <translation>Para VES</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salwa VES</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigeminia VES</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Częstoskurcz komorowy</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Para SVES</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salwa SVES</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUZA</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Częstoskurcz nadkomorowy</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>nie jest zwykłym plikiem (to folder, potok lub urządzenie)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>jest większy, niż taki plik może być (%llu bajtów)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie może zostać odczytany</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Nie znaleziono pliku &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Za mało pamięci!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Czy na pewno drukować?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Nie można zainicjować drukarki.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Raport EKG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPORT EKG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Wykresy HRV</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Pacjent: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacjent: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Pobudzenia PRAWIDŁOWE / VES / SVES: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Wykresy</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>godz : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Pobudzenia ogółem</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Pobudzenia prawidłowe</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(ud/min)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Folder komunikatów i blokady instancji programów, %s, nie może być użyty (należy do innego użytkownika, inni mogą z niego korzystać lub nie można go utworzyć).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Nie można utworzyć ani zablokować pliku blokady instancji %s (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>Nie można odczytać ani utworzyć klucza rekordu instancji, %s.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Rekord działającej instancji w pamięci współdzielonej, /dev/shm%s, nie może być użyty: należy do innego użytkownika lub inni mogą z niego korzystać (%s). Usuń go lub zaloguj się ponownie przed kolejnym uruchomieniem.</translation>
    </message>
</context>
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
        <translation>Pe&amp;łne EKG</translation>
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
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Korzystanie z pomocy</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>Trend &amp;HR</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>&amp;Zdarzenia</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identyfikacja pacjenta...</translation>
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
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Data urodzenia: podaj dzień, miesiąc i rok albo żadne z nich.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Data urodzenia: rok musi mieścić się w zakresie %d...%d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Data urodzenia: miesiąc musi mieścić się w zakresie 1...12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Data urodzenia: dzień musi mieścić się w tym miesiącu w zakresie 1...%d.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Nazwisko: najwyżej %d znaków, bez znaków sterujących.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Numer ID: najwyżej %d znaków, bez znaków sterujących.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Nazwisko: najwyżej %d znaków, gdy numer ID ma więcej niż %d znaków.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Wzrost: 0 (nie podano) lub %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Waga: 0 (nie podano) lub %d...%d kg.</translation>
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
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d poziom ST (czarny), nachylenie ST (szary)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nazwisko pacjenta: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>ud/min</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Błąd rozpakowania!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Przykłady:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>CZAS</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>POB.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>CZĘST. RYTMU</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>KOMOROWE</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>NADKOMOROWE</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>RĘCZ</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>godz : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>RAZEM</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>PEŁNY ZAPIS</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPORT EKG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Szpital/placówka:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Lekarz :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Asystent :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Nazwisko pacjenta:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>PODSUMOWANIE 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>PODSUMOWANIE 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>CAŁKOWITE OBCIĄŻENIE NIEDOKRWIENIEM</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>prawidłowy ST</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Zdarzenia ogółem (zdarzenia/godz.):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Uwagi:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Wykresy HR, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Kształty i przykłady</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>EKG półgodzinne</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Pełne EKG</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Wykresy HRV</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Strona podsumowania</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Wykresy HR, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld godz.   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Numer ID: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Data urodzenia: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Wiek: %d lat</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Wzrost: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Waga: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Płeć: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>mężczyzna</translation>
    </message>
    <message>
        <source>female</source>
        <translation>kobieta</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Czas migotania przedsionków / całkowity czas badania (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Najdłuższy epizod migotania przedsionków: %02u godz. %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Data i godzina rozpoczęcia: %s  %02d godz. %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Całkowity czas badania: %02u godz. %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Kryterium zakończenia: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Znalezione pobudzenia PRAWIDŁOWE: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Znalezione VES/SVES: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Jakość zapisu = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Data i godzina zakończenia: %s   %02d godz. %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Jakość CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Uniesienie ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Obniżenie ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Drukowanie Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Stan drukowania</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicjalizacja...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: błąd CreateDC()</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Nie można zainicjować drukarki.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drukarka:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Razem stron:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Wybierz drukarkę</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Zainstalowane drukarki:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Strona %d z %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Pobudzenia wg klasy:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Prawidłowe (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Nadkomorowe (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Komorowe (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Wykluczone / artefakt</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>W zakłóceniach, nieliczone</translation>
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
        <translation>Uniesienie ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Obniżenie ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>prawidłowy ST</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Czas minął!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Bateria wyczerpana!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Polecenie zatrzymania!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Błąd baterii!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Jakość zapisu = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Liczba pobudzeń L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Jakość CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Jakość CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>HR, suma zdarzeń</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>HR, suma VES</translation>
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
        <source>HR, HRmin</source>
        <translation>HR, HRmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>HR, VES TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>HR, suma SVES</translation>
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
        <source>HR, manual</source>
        <translation>HR, ręczne</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>HR, pełny zapis (AF)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>HR, artefakty</translation>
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
        <source>AF: %3.02f %%</source>
        <translation>AF: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacjent: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>HR:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Nie można otworzyć pliku danych !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Za mało pamięci!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Uszkodzony plik danych: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u pobudzeń, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u pobudzeń</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Pobudz. V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Zdarz. VES</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Pobudz. S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Zdarz. SVES</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Pobudzenia</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Pobudzenia / zdarzenia VES / zdarzenia SVES:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Pobudzenia N / V / S:</translation>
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
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Nie podano katalogu na prywatne pliki użytkownika.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Nie można utworzyć prywatnego katalogu %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Prywatny katalog %s jest dowiązaniem symbolicznym: odrzucono.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Prywatny katalog %s nie jest katalogiem: odrzucono.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Prywatny katalog %s należy do innego użytkownika (uid %u): odrzucono.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Prywatny katalog %s jest dostępny dla innych użytkowników (tryb %s): odrzucono.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>To badanie zawiera zmiany wprowadzone ręcznie (przeklasyfikowane pobudzenia, artefakty).
Nowa analiza zaczyna od nowa od EKG i je odrzuca.
Mimo to analizować od nowa?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Nie można stąd przygotować rejestratora: programu przygotowującego hookup nie ma w folderze programów %s.
Zainstaluj stację ponownie albo przygotuj rejestrator jego własnym programem.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archiwizacja</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Katalog danych oznaczony do archiwizacji:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archiwizuj</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Lista pacjentów</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Ustawienia archiwum</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Maksymalny rozmiar archiwum:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Wybierz katalog docelowy:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Usuń grupy</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nowa ścieżka</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Usuń ścieżkę</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Wybierz katalog bazy danych</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Pobudzenie prawidłowe (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Pobudzenie komorowe (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Pobudzenie wykluczone (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s wstecz (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s naprzód (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Siatka wł./wył.</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Podwójna amplituda</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Litery klas wł./wył.</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Etykiety zdarzeń wł./wył.</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu z wyświetlaczem LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu z IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu z szybkim IRDA</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Ustawienia sprzętu</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Urządzenie Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Prędkość automatyczna</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elektroda WŁ-WYŁ</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 poziom [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 nachylenie [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 poziom [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 nachylenie [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Zmienność HR</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Odstępy RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Różnica RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Obciążenie niedokrwieniem</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Odczyt rejestratora</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Wyszukiwanie rejestratora...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Odczyt rejestratora LCD przez port równoległy.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Odczyt rejestratora przez moduł podczerwieni na porcie równoległym.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Zatrzymywanie...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Poprzednie zdarzenie</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Następne zdarzenie</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Przejdź do zdarzenia</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Wczytaj dane pacjenta</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Usuń dane pacjenta</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>dd-mm-rr</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Badanie (dd-mm-rr):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwisko</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Sortuj według:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Data zapisu</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Data urodzenia:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Numer ID:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Data urodzenia: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Numer ID: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identyfikacja pacjenta</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data urodzenia (dzień, miesiąc, rok):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Wzrost (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Waga (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Skala ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Zapisz dane pacjenta</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Pacjent</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wzrost:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Płeć:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Waga:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Tymczasowe</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Wstępnie ocenione</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Ocenione</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Zapisy</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Wzmocnienie:</translation>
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
        <translation>Siatka</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Pobudz.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salwy</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Zarchiwizowano z: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Data zapisu (dd mm rrrr)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Błąd danych: %s musi mieścić się w zakresie od %s do %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Detekcja QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Analiza arytmii</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Analiza HR,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Analiza ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Ponowna klasyfikacja QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Analiza EKG szybka FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Proszę czekać !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>Nie udało się zdekodować odcinków EKG: %d</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>Nie udało się zdekodować odcinków EKG: %d</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Data urodzenia: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Błędne dane !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Musisz podać nazwisko pacjenta !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Błędne dane</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Dzień musi być w zakresie 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Miesiąc musi być w zakresie 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Rok musi być większy niż 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Nie można otworzyć portu szeregowego !
używa go inny program.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Nie znaleziono modułu komunikacyjnego IRDA !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Czy jakość EKG jest dobra ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Data: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Czas: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Rejestrator nie jest pusty.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Rejestracja rozpoczęta.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Błąd komunikacji!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Błąd elektrod!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Błąd baterii!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Rejestrator nie jest pusty!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicjalizacja...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTEM VIROVU PEŁNEGO ZAPISU EKG </translation>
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
        <translation>%d ud/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identyfikacja pacjenta</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data urodzenia (dzień, miesiąc, rok):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Wzrost (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Waga (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mężczyzna</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Kobieta</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Numer ID: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Co zrobić?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Starannie oczyść powierzchnię skóry!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Używaj tylko dobrej jakości elektrod EKG!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Sprawdź kolory i położenia!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Starannie przymocuj elektrody EKG!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>Rejestrator wciąż zawiera zapis. Nowy zapis usunie go bezpowrotnie.
Najpierw wczytaj go do stacji (Odczyt), jeśli nie jest jeszcze zapisany.

Usunąć go i rozpocząć nowy zapis?</translation>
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
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Utracono połączenie szeregowe z adapterem podczerwieni.
Nic nie zostało pobrane.
Sprawdź kabel adaptera i odczytaj rejestrator ponownie.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Rejestrator przestał odpowiadać.
Nic nie zostało pobrane.
Umieść rejestrator przed adapterem podczerwieni i odczytaj go ponownie.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Zbyt wiele odpowiedzi rejestratora było uszkodzonych.
Nic nie zostało pobrane.
Umieść rejestrator bliżej adaptera podczerwieni i odczytaj go ponownie.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Pobieranie trwało znacznie dłużej, niż pozwala łącze, i zostało przerwane.
Nic nie zostało pobrane.
Odczytaj rejestrator ponownie.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Rejestrator nie odpowiedział.
Nic nie zostało pobrane.
Umieść rejestrator przed adapterem podczerwieni i odczytaj go ponownie.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Rejestrator nie potwierdził końca pobierania.
Nic nie zostało zachowane.
Odczytaj rejestrator ponownie.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>Zapis jest większy niż rozmiar pamięci zgłaszany przez rejestrator.
Nic nie zostało pobrane.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Nazwa pliku jest dłuższa niż 300 znaków.
Nic nie zostało pobrane.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Pacjent: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Prędkość: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Prędkość: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Prędkość: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Czy na pewno drukować?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Raport EKG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Nie można zainicjować drukarki.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Pobudzenia PRAWIDŁOWE / VES / SVES: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Pacjent: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Proszę</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>czekać!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>RAPORT EKG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Pełny zapis</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>PEŁNY ZAPIS</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SYSTEM VIROVU PEŁNEGO ZAPISU EKG </translation>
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
        <translation>ud/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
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
        <translation>Kształt QRS %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Pobudzenie komorowe</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Para komorowa</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Salwa komorowa</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Bigeminia komorowa</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Częstoskurcz komorowy</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Pobudzenie nadkomorowe</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Para nadkomorowa</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Salwa nadkomorowa</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Częstoskurcz nadkomorowy</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Minimalna częstość rytmu</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Maksymalna częstość rytmu</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST minimum</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST maksimum</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Zdarzenia ręczne</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefakt</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektroda odłączona</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Do wydruku</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Wszystkie zdarzenia</translation>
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
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Powiększenie</translation>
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
        <translation>Tło</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Trend HR</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Zdarzenie ektopowe</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST lewy</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST prawy</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Uśrednione EKG CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Uśrednione EKG CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Uśrednione EKG, bieżące</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Znaczniki izoelektryczny i J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Ektopowe EKG CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Ektopowe EKG CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Wybrane pobudzenie CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Wybrane pobudzenie CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Zmienność RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Zmienność RR, druga</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elektroda odłączona</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Bateria 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Bateria 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Tekst tabeli</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Linie tabeli</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabela, zaznaczona godzina</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabela, czwarty</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Linia kursora</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Czer&amp;wony:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zielony:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Niebieski:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>Wy&amp;bierz...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Schemat kolorów</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Wł&amp;asne</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Domyślny&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Wstecz</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Dalej</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Sz&amp;ukaj:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>Nie znaleziono „%1”.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Nie znaleziono pliku „%1” !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Szybkość odtwarzania (opóźnienie na krok, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Ektopowe EKG:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>&amp;Uśrednione EKG:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Punkt &amp;J (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Próg &amp;tachykardii (ud./min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Próg &amp;pauzy (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Próg S&amp;VES (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Próg &amp;uniesienia ST (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Stały</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptacyjny</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Zapisane paski na rodzaj zdarzenia</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Komorowe</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Nadkomorowe</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Próg &amp;obniżenia ST (mV):</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Domyślne</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
</TS>
