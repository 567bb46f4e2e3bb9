<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Impossibile scrivere nella cartella dati corrente!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>Spazio insufficiente sull&apos;unità corrente per un&apos;archiviazione sicura!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>Nella cartella dati corrente non c&apos;è un database oppure è danneggiato!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Non è selezionata la cartella dati corretta!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Errore nella verifica!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Chiudere tutte le applicazioni in esecuzione e riprovare!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Se anche questa volta la verifica non riesce, ripetere l&apos;archiviazione!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Verifica riuscita.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>La cartella di archivio è completa.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Copia su CD.
	Chiudere il programma e copiare il contenuto della cartella %s sul CD. Lasciare il CD nell&apos;unità!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Controllo delle impostazioni.
	Riaprire il programma e verificare che la cartella scelta nel menu %s indichi il luogo della copia!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Verifica.
	Scegliere il menu %s e premere il pulsante %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Errore nell&apos;archiviazione!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Verificare se il database è vuoto o danneggiato!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Verificare che sul disco ci sia spazio sufficiente!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Usare qui solo numeri interi!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Il limite minimo è 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>File dell&apos;elenco pazienti non trovato. Verificare le impostazioni e il supporto dati!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Copiati: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d registrazioni copiate su %d.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>La destinazione dell&apos;archivio è la cartella stessa di questo database o la sua cartella ARCHIV (%s), non il supporto di archivio! Copiare ARCHIV sul supporto e sceglierlo come destinazione dell&apos;archivio.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Il supporto di archivio è pieno: %d dei %d file dell&apos;archivio mancano o sono incompleti (%s). Copiare ARCHIV su un supporto con spazio libero sufficiente!</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Impossibile leggere la registrazione </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>La registrazione corrente non è quella caricata dal database; caricarla o salvarla prima.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Spazio libero %ld MB per i dati di %ld pazienti.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Nome e data di nascita devono essere indicati nella finestra di identificazione !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Rimuovere %d voce (voci)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Spazio insufficiente per salvare i dati del paziente!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Attenzione !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Impossibile rimuovere dati da questa unità!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>L&apos;ultima cartella dati non può essere eliminata!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Il file pazienti Patient.dat del database è danneggiato: la sua dimensione (%zu byte) non è un multiplo di 532. Sono mostrati i record completi; in questo database non si può salvare né rimuovere nulla.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Il nome del record %zu in Patient.dat non ha il segno di fine; è mostrato troncato a 30 caratteri.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>I file indice del database (_Name.X, _Born.X) non corrispondevano a Patient.dat; sono stati ricostruiti da esso.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Impossibile aprire il file %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Impossibile creare il file %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Impossibile scrivere il file %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Impossibile copiare il file in %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>Il database è pieno (999 registrazioni).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Impossibile creare il file %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Il file del database %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Il record %zu di Patient.dat è danneggiato (segno di libero %d, tipo di dati %d): non è elencato, e né il suo posto né i suoi file Virovu.%03zu e Forms.%03zu vengono usati per un&apos;altra registrazione.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Impossibile aprire la porta parallela: %s.
Controllare le IMPOSTAZIONI HARDWARE!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Il box IRDA non risponde!
Controllare i collegamenti e le IMPOSTAZIONI HARDWARE!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Lettura non riuscita: il registratore non risponde (errore %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Registrazione non valida! La memoria del registratore non contiene alcuna registrazione Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Errore durante la scrittura del file.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Errore irreversibile.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>La porta parallela non è più disponibile: la lettura si è interrotta.
La registrazione visualizzata è stata conservata.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>La registrazione letta non ha potuto sostituire Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Blocco %d di %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Coppia BEV</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salva BEV</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigeminismo BEV</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Tachicardia ventricolare</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Coppia BESV</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salva BESV</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Tachicardia sopraventricolare</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>non è un file normale (è una cartella, una pipe o un dispositivo)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>è più grande di quanto possa essere un file di questo tipo (%llu byte)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>non può essere letto</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>File non trovato: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Stampare davvero?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Impossibile inizializzare la stampante.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Referto ECG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>REFERTO ECG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagrammi HRV</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Paziente: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Paziente: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Battiti NORMALI / BEV / BESV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagrammi</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>ora : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Battiti totali</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Battiti normali</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(bpm)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>La cartella dei messaggi e del blocco di istanza dei programmi, %s, non può essere usata (appartiene a un altro utente, altri possono usarla, oppure non può essere creata).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Il file di blocco dell&apos;istanza %s non può essere creato o bloccato (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>La chiave del record dell&apos;istanza, %s, non può essere letta né creata.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Il record in memoria condivisa dell&apos;istanza in esecuzione, /dev/shm%s, non può essere usato: appartiene a un altro utente o altri possono usarlo (%s). Rimuoverlo, o accedere di nuovo, prima di riavviare.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>FC, &amp;totale eventi</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>FC, totale &amp;BEV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, BEV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, BEV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, BEV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, BEV BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>FC, FCm&amp;in</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, BEV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>FC, totale B&amp;ESV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, BESV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, BESV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, BESV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, BESV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>FC, &amp;manuale</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>FC, registrazione &amp;completa</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>FC, &amp;artefatti</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, da stampare</translation>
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
        <translation>Segnale &amp;ECG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>ECG &amp;medio</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>ECG e&amp;ctopico</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilità &amp;RR-FC</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Elimina gruppi...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nuova analisi, veloce</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>Va&amp;rie</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabella</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Carico &amp;ischemico</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Modifica &amp;commento</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Qualità</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Batteria</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Elettrodo ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>A&amp;ssistenza</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Carica...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salva...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivia...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Cartelle...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parametri...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Colori...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Impostazioni &amp;hardware...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Impostazioni a&amp;rchivio...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Impostazioni s&amp;tampante...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Sommario	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Andamento S&amp;T</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 livello, CH1 pendenza</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 livello, CH2 pendenza</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 livello, CH2 livello</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Forme</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG &amp;completo</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>HR&amp;V</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Paziente</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Leggi</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Uso della guida</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>&amp;Andamento FC</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Eve&amp;nti</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identificazione paziente...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Data di nascita: indicare giorno, mese e anno, oppure nessuno dei tre.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Data di nascita: l&apos;anno deve essere compreso tra %d e %d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Data di nascita: il mese deve essere compreso tra 1 e 12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Data di nascita: il giorno deve essere compreso tra 1 e %d in quel mese.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Nome: al massimo %d caratteri, senza caratteri di controllo.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Numero ID: al massimo %d caratteri, senza caratteri di controllo.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Nome: al massimo %d caratteri quando il numero ID ne ha più di %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Altezza: 0 (non indicata) o %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Peso: 0 (non indicato) o %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d livello ST (nero), pendenza ST (grigio)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nome del paziente: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>bpm</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Errore di decompressione!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Esempi:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ORA</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>BATT.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>FREQ. CARD.</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>VENTRICOLARE</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>SOPRAVENTRICOLARE</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>MAN</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>ora : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>REGISTRAZIONE COMPLETA</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>REFERTO ECG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Ospedale/istituto:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Medico :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Assistente :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Nome del paziente:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>RIEPILOGO 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>RIEPILOGO 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>CARICO ISCHEMICO TOTALE</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normale</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Totale eventi (eventi/ora):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commenti:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Diagrammi FC, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Forme ed esempi</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>ECG di mezz&apos;ora</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>ECG completo</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagrammi HRV</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Pagina di riepilogo</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Diagrammi FC, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Numero ID: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Data di nascita: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Età: %d anni</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Altezza: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Peso: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Sesso: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>maschio</translation>
    </message>
    <message>
        <source>female</source>
        <translation>femmina</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Tempo di fibrillazione atriale / tempo totale dell&apos;esame (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Episodio più lungo di fibrillazione atriale: %02u ore %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Data e ora di inizio: %s  %02d ore %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Tempo totale dell&apos;esame: %02u ore %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Criterio di fine: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Battiti NORMALI trovati: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>BEV/BESV trovati: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Qualità registrazione = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Data e ora di fine: %s   %02d ore %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Qualità CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Sopraslivellamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Sottoslivellamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Stampa Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Stato della stampa</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inizializzazione...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: CreateDC() non riuscito</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Impossibile inizializzare la stampante.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Stampante:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Pagine totali:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Scegliere una stampante</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Stampanti installate:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Errore irreversibile</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Pagina %d di %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Battiti per classe:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normali (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Sopraventricolari (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventricolari (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Esclusi / artefatto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>Nel rumore, non contati</translation>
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
        <translation>Sopraslivellamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Sottoslivellamento ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normale</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Tempo scaduto!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Batteria scarica!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Comando di arresto!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Errore batteria!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Qualità registrazione = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Numero di battiti L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Qualità CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Qualità CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>FC, totale eventi</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>FC, totale BEV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, BEV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, BEV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, BEV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, BEV BIG</translation>
    </message>
    <message>
        <source>HR, HRmin</source>
        <translation>FC, FCmin</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, BEV TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>FC, totale BESV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, BESV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, BESV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, BESV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmax</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, BESV TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>FC, manuale</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>FC, registrazione completa (FA)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>FC, artefatti</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, da stampare</translation>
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
        <translation>Paziente: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>FC:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Impossibile aprire il file di dati !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>File di dati danneggiato: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u battiti, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u battiti</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Battiti V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Eventi BEV</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Battiti S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Eventi BESV</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Battiti</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Battiti / eventi BEV / eventi BESV:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Battiti N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Caricare i dati del paziente!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>La cartella dati corrente non è scrivibile: probabilmente il disco è pieno o protetto da scrittura.
 Scegliere un&apos;altra cartella dati su un altro disco!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>Il database può contenere meno di 1000 registrazioni.
 Scegliere un&apos;altra cartella dati o rimuovere alcune registrazioni!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU A REGISTRAZIONE COMPLETA </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Sistema Holter ECG a registrazione completa

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Box IRDA non trovato!
Controllare i collegamenti e le IMPOSTAZIONI HARDWARE!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Impossibile aprire la porta seriale!
La porta è occupata da un altro programma
o non è installata.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Errore di lettura Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>La registrazione visualizzata contiene modifiche non salvate.
La lettura del registratore la sostituisce e le modifiche vanno perse.
Leggere comunque il registratore?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Nessuna cartella indicata per i file privati dell&apos;utente.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Impossibile creare la cartella privata %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>La cartella privata %s è un collegamento simbolico: rifiutata.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>La cartella privata %s non è una cartella: rifiutata.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>La cartella privata %s appartiene a un altro utente (uid %u): rifiutata.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>La cartella privata %s è aperta ad altri utenti (modo %s): rifiutata.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Questa registrazione contiene modifiche manuali (battiti riclassificati, artefatti).
Una nuova analisi riparte dall&apos;ECG e le scarta.
Analizzare di nuovo comunque?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Il registratore non può essere preparato da qui: il programma di preparazione hookup non è nella cartella dei programmi %s.
Reinstallare la stazione, oppure preparare il registratore con il suo programma di preparazione.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Cartella dati da archiviare:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archivia</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Elenco pazienti</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Impostazioni archivio</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Dimensione massima dell&apos;archivio:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Scegliere la cartella di destinazione:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Elimina gruppi</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nuovo percorso</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Elimina percorso</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Scegliere una cartella del database</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Battito normale (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Extrasistole ventricolare (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Battito escluso (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s indietro (Pag su)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s avanti (Pag giù)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Griglia sì/no</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Ampiezza doppia</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Lettere di classe sì/no</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Etichette eventi sì/no</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu con display LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu con IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu con IRDA veloce</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Impostazioni hardware</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Dispositivo Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Velocità automatica</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Elettrodo ON-OFF</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 livello [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 pendenza [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 livello [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 pendenza [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Variabilità FC</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Intervalli RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Differenza RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Carico ischemico</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Lettura del registratore</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Ricerca del registratore...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Lettura del registratore LCD tramite la porta parallela.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Lettura del registratore tramite il box a infrarossi sulla porta parallela.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arresto in corso...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evento precedente</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evento successivo</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Vai all&apos;evento</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Carica dati paziente</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Rimuovi dati paziente</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>gg-mm-aa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Esame (gg-mm-aa):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordina per:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Data della registrazione</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Data di nascita:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Numero ID:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Data di nascita: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Numero ID: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificazione del paziente</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data di nascita (giorno, mese, anno):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Altezza (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Scala ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Salva dati paziente</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paziente</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sesso:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Temporaneo</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Pre-valutato</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Valutato</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registrazioni</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Guadagno:</translation>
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
        <translation>Griglia</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Battiti</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salve</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archiviato da: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Data della registrazione (gg mm aaaa)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Errore nei dati: %s deve essere compreso tra %s e %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Rilevamento QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Analisi delle aritmie</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Analisi FC,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Analisi ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Riclassificazione QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Analisi ECG veloce FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Attendere prego !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d segmento ECG non ha potuto essere decodificato</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d segmenti ECG non hanno potuto essere decodificati</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Data di nascita: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Dati non validi !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Occorre inserire il nome del paziente !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>Il giorno deve essere tra 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Il mese deve essere tra 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>L&apos;anno deve essere maggiore di 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Impossibile aprire la porta seriale !
un altro programma la usa.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Modulo di comunicazione IRDA non trovato !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> La qualità dell&apos;ECG è buona ?</translation>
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
        <translation> Il registratore non è vuoto.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> La registrazione è iniziata.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Errore di comunicazione!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Errore elettrodi!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Errore batteria!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Il registratore non è vuoto!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inizializzazione...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU A REGISTRAZIONE COMPLETA </translation>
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
        <translation>%d batt/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificazione del paziente</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Data di nascita (giorno, mese, anno):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Altezza (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Maschio</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femmina</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Numero ID: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Cosa fare?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Pulire accuratamente la superficie della pelle!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Usare solo elettrodi ECG di buona qualità!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Controllare i colori e le posizioni!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Fissare accuratamente gli elettrodi ECG!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>Il registratore contiene ancora una registrazione. Una nuova registrazione la cancella definitivamente.
Leggerla prima nella stazione (Leggi), se non è già archiviata.

Cancellarla e avviare la nuova registrazione?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>RICERCA</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>LETTURA ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>ERRORE DI COMUNICAZIONE !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Modulo IRDA non trovato!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>La lettura non è riuscita!
Ripeterla, prego!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Impossibile aprire la porta!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Lettura  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Lettura  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Lettura  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>La linea seriale verso l&apos;adattatore a infrarossi è stata persa.
Non è stato scaricato nulla.
Controllare il cavo dell&apos;adattatore e rileggere il registratore.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Il registratore ha smesso di rispondere.
Non è stato scaricato nulla.
Posizionare il registratore davanti all&apos;adattatore a infrarossi e rileggerlo.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Troppe risposte del registratore erano corrotte.
Non è stato scaricato nulla.
Avvicinare il registratore all&apos;adattatore a infrarossi e rileggerlo.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Lo scaricamento ha richiesto molto più tempo di quanto la linea consenta ed è stato interrotto.
Non è stato scaricato nulla.
Rileggere il registratore.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Il registratore non ha risposto.
Non è stato scaricato nulla.
Posizionare il registratore davanti all&apos;adattatore a infrarossi e rileggerlo.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Il registratore non ha confermato la fine dello scaricamento.
Non è stato conservato nulla.
Rileggere il registratore.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>La registrazione è più grande della memoria dichiarata dal registratore.
Non è stato scaricato nulla.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Il nome del file supera i 300 caratteri.
Non è stato scaricato nulla.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Paziente: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Velocità: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Velocità: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Velocità: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Stampare davvero?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Referto ECG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Impossibile inizializzare la stampante.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Battiti NORMALI / BEV / BESV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Paziente: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Prego,</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>attendere!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>REFERTO ECG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Registrazione completa</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>REGISTRAZIONE COMPLETA</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU A REGISTRAZIONE COMPLETA </translation>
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
        <translation>batt/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Extrasistole ventricolare</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Coppia ventricolare</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Salva ventricolare</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Bigeminismo ventricolare</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Tachicardia ventricolare</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Extrasistole sopraventricolare</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Coppia sopraventricolare</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Salva sopraventricolare</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Tachicardia sopraventricolare</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Frequenza cardiaca minima</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Frequenza cardiaca massima</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST minimo</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST massimo</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Eventi manuali</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefatto</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elettrodo staccato</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Da stampare</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Tutti gli eventi</translation>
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
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Trend FC</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Evento ectopico</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST sinistro</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST destro</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>ECG medio CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>ECG medio CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>ECG medio, attuale</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Marcatori isoelettrico e J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>ECG ectopico CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>ECG ectopico CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Battito selezionato CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Battito selezionato CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Variabilità RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Variabilità RR, seconda</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Elettrodo staccato</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Batteria 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Batteria 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Testo tabella</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Linee tabella</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabella, ora evidenziata</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabella, quarto</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Linea del cursore</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Blu:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Scegli...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Schema di colori</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizzato</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Predefinito&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Avanti</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Trova successivo</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; non trovato.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>File non trovato &quot;%1&quot; !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Velocità di scorrimento (ritardo per passo, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>ECG e&amp;ctopico:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>ECG &amp;medio:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Punto &amp;J (ms):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Limite &amp;tachicardia (batt/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Limite &amp;pausa (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Limite BES&amp;V (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Limite &amp;sopraslivellamento ST (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>F&amp;isso</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adattivo</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Strisce memorizzate per tipo di evento</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Ventricolare</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Sopraventricolare</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Nessun limite</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Limite s&amp;ottoslivellamento ST (mV):</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Prede&amp;finiti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
</context>
</TS>
