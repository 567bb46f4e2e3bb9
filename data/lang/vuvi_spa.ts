<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>¡No se puede escribir en el directorio de datos actual!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>¡No hay espacio suficiente en la unidad actual para un archivado seguro!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>¡No hay base de datos en el directorio de datos actual o está dañada!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>¡No está seleccionado el directorio de datos correcto!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>¡Error en la verificación!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>¡Cierre todas las aplicaciones en ejecución e inténtelo de nuevo!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Si la verificación tampoco tiene éxito esta vez, ¡repita el archivado!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Verificación correcta.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>El directorio de archivo está completo.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Copiar a un CD.
	Cierre el programa y copie el contenido del directorio %s al CD. ¡Deje el CD en la unidad!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Comprobar la configuración.
	Vuelva a abrir el programa y asegúrese de que el directorio elegido en el menú %s apunta al lugar de la copia!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Verificación.
	Elija el menú %s y pulse el botón %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>¡Error en el archivado!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>¡Compruebe si la base de datos está vacía o dañada!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>¡Compruebe si hay espacio suficiente en el disco!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>¡Utilice aquí solo números enteros!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>¡El límite mínimo es 10 MB!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>No se encuentra el archivo de la lista de pacientes. ¡Compruebe la configuración y el soporte de datos!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Copiado: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>%d de %d registros copiados.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>¡El destino del archivo es la propia carpeta de esta base de datos o su carpeta ARCHIV (%s), no el soporte de archivo! Copie ARCHIV al soporte y elija el soporte como destino del archivo.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>¡El soporte de archivo está lleno: faltan o están incompletos %d de los %d ficheros del archivo (%s). Copie ARCHIV a un soporte con espacio libre suficiente!</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>No se puede leer el registro </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>El registro actual no es el cargado de la base de datos; cárguelo o guárdelo primero.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Espacio libre %ld MB para los datos de %ld pacientes.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>¡El nombre y la fecha de nacimiento deben indicarse en la ventana de identificación !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>¿Desea eliminar %d entrada(s)?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>¡No hay espacio suficiente para guardar los datos del paciente!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>¡Atención !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>¡No se pueden eliminar datos de esta unidad!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>¡No se puede borrar el último directorio de datos!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>El archivo de pacientes Patient.dat de la base de datos está dañado: su tamaño (%zu bytes) no es múltiplo de 532. Se muestran los registros completos; no se puede guardar ni eliminar nada de esta base de datos.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>El nombre del registro %zu de Patient.dat no tiene marca de fin; se muestra recortado a 30 caracteres.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Los archivos de índice de la base de datos (_Name.X, _Born.X) no coincidían con Patient.dat; se reconstruyeron a partir de él.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>No se puede abrir el archivo %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>No se puede crear el archivo %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>No se puede escribir el archivo %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>No se puede copiar el archivo a %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>La base de datos está llena (999 registros).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>¡No se puede crear el archivo %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>El archivo de la base de datos %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>El registro %zu de Patient.dat está dañado (marca de libre %d, tipo de datos %d): no se muestra en la lista, y ni su lugar ni sus archivos Virovu.%03zu y Forms.%03zu se usan para otro registro.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>No se puede abrir el puerto paralelo: %s.
¡Compruebe la CONFIGURACIÓN DE HARDWARE!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>¡La caja IRDA no responde!
¡Compruebe las conexiones y la CONFIGURACIÓN DE HARDWARE!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>La lectura ha fallado: la grabadora no responde (error %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>¡Registro no válido! La memoria de la grabadora no contiene ningún registro Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Error al escribir el archivo.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Error grave.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>El puerto paralelo ha desaparecido: la lectura se detuvo.
Se ha conservado el registro mostrado.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>El registro leído no pudo sustituir a Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Bloque %d de %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Duplete EV</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Salva EV</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Bigeminismo EV</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Taquicardia ventricular</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Duplete ESV</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Salva ESV</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSA</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Taquicardia supraventricular</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>no es un archivo normal (es una carpeta, una tubería o un dispositivo)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>es mayor de lo que puede ser un archivo así (%llu bytes)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>¡No se encuentra el archivo &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>¿Desea realmente imprimir?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>No se puede inicializar la impresora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Informe ECG Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>INFORME ECG VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagramas VFC</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Paciente: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Paciente: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Latidos NORMALES / EV / ESV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Diagramas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>hora : min</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Latidos totales</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Latidos normales</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(ms)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(lpm)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>La carpeta de los mensajes y del bloqueo de instancia de los programas, %s, no se puede usar (pertenece a otro usuario, otros pueden usarla, o no se puede crear).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>El archivo de bloqueo de instancia %s no se puede crear ni bloquear (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>La clave del registro de instancia, %s, no se puede leer ni crear.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>El registro en memoria compartida de la instancia en ejecución, /dev/shm%s, no se puede usar: pertenece a otro usuario u otros pueden usarlo (%s). Elimínelo, o vuelva a iniciar sesión, antes de arrancar de nuevo.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>FC, total de &amp;eventos</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>FC, total de &amp;EV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, EV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, EV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, EV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, EV BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>FC, FCm&amp;ín</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, EV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>FC, total de E&amp;SV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, ESV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, ESV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, ESV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmáx</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>FC, &amp;manual</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>FC, registro &amp;completo</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>FC, &amp;artefactos</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, para imprimir</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmín</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmáx</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>Señal &amp;ECG</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>ECG &amp;promediado</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>ECG e&amp;ctópico</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Variabilidad &amp;RR-FC</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Borrar grupos...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Nuevo análisis, rápido</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>V&amp;arios</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>Carga &amp;isquémica</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>Editar &amp;comentario</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Calidad</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Batería</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Electrodo ON-OFF</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>S&amp;ervicio técnico</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;Base de datos</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Archivar...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Directorios...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Parámetros...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Colores...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Configuración de &amp;hardware...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Configuración del a&amp;rchivo...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Configuración de la i&amp;mpresora...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Contenido	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Tendencia &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 nivel, CH1 pendiente</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 nivel, CH2 pendiente</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 nivel, CH2 nivel</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Formas</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>ECG co&amp;mpleto</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>VF&amp;C</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Paciente</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Uso de la ayuda</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>&amp;Tendencia FC</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>E&amp;ventos</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Identificación del paciente...</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
</context>
<context>
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Fecha de nacimiento: indique el día, el mes y el año, o ninguno de ellos.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Fecha de nacimiento: el año debe estar entre %d y %d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Fecha de nacimiento: el mes debe estar entre 1 y 12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Fecha de nacimiento: el día debe estar entre 1 y %d en ese mes.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Nombre: como máximo %d caracteres, sin caracteres de control.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Número de ID: como máximo %d caracteres, sin caracteres de control.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Nombre: como máximo %d caracteres cuando el número de ID tiene más de %d.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Altura: 0 (no indicada) o %d...%d cm.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Peso: 0 (no indicado) o %d...%d kg.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d nivel ST (negro), pendiente ST (gris)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Nombre del paciente: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>lpm</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>¡Error de descompresión!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Muestras:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>LAT.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>FREC. CARD.</translation>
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
        <translation>hora : min</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>REGISTRO COMPLETO</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>INFORME ECG VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Hospital/institución:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Médico :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Asistente :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Nombre del paciente:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>RESUMEN 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>RESUMEN 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>CARGA ISQUÉMICA TOTAL</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Total de eventos (eventos/hora):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Diagramas FC, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Formas y muestras</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>ECG de media hora</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>ECG completo</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Diagramas VFC</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Página de resumen</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Diagramas FC, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld h   %ld min</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Número ID: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Fecha de nacimiento: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Edad: %d años</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Altura: %d cm</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Peso: %d kg</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Sexo: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>hombre</translation>
    </message>
    <message>
        <source>female</source>
        <translation>mujer</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Tiempo de fibrilación auricular / tiempo total del examen (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Episodio más largo de fibrilación auricular: %02u h %02u min</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Fecha y hora de inicio: %s  %02d h %02d min</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Tiempo total del examen: %02u h %02u min</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Criterio de fin: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Latidos NORMALES encontrados: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>EV/ESV encontradas: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Calidad del registro = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Fecha y hora de fin: %s   %02d h %02d min</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Calidad CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Elevación ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Depresión ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Impresión Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Estado de la impresión</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: error de CreateDC()</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>No se puede inicializar la impresora.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Copias</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Total de páginas:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Elija una impresora</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Impresoras instaladas:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Página %d de %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Latidos por clase:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Normales (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Supraventriculares (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Ventriculares (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Excluidos / artefacto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>En ruido, no contados</translation>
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
        <translation>Elevación ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Depresión ST ( %.2f mV)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>ST normal</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>¡Tiempo agotado!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>¡Batería agotada!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>¡Orden de parada!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>¡Error de batería!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Calidad del registro = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Número de latidos L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Calidad CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Calidad CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>FC, total de eventos</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>FC, total de EV</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>FC, EV ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>FC, EV CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>FC, EV RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>FC, EV BIG</translation>
    </message>
    <message>
        <source>HR, HRmin</source>
        <translation>FC, FCmín</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>FC, EV TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>FC, total de ESV</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>FC, ESV ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>FC, ESV CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>FC, ESV RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>FC, FCmáx</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>FC, PAUSA</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>FC, ESV TCH</translation>
    </message>
    <message>
        <source>HR, manual</source>
        <translation>FC, manual</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>FC, registro completo (FA)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>FC, artefactos</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>FC, para imprimir</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>FC, STmín</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>FC, STmáx</translation>
    </message>
    <message>
        <source>AF: %3.02f %%</source>
        <translation>FA: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Paciente: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>FC:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>¡No se puede abrir el archivo de datos !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Archivo de datos dañado: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u latidos, %d /min</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u latidos</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Latidos V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Event. EV</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Latidos S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Event. ESV</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Latidos</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Latidos / eventos EV / eventos ESV:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Latidos N / V / S:</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>¡Cargue los datos del paciente, por favor!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>No se puede escribir en el directorio de datos actual; probablemente el disco está lleno o protegido contra escritura.
 ¡Elija otro directorio de datos en otro disco!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>La base de datos admite menos de 1000 registros.
 ¡Elija otro directorio de datos o elimine algunos registros!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU DE REGISTRO COMPLETO </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Sistema Holter ECG de registro completo

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>¡No se encuentra la caja IRDA!
¡Compruebe las conexiones y la CONFIGURACIÓN DE HARDWARE!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>¡No se puede abrir el puerto serie!
El puerto está ocupado por otro programa
o no está instalado.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Error de lectura de Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>El registro mostrado tiene cambios sin guardar.
La lectura de la grabadora lo sustituye y los cambios se pierden.
¿Leer la grabadora de todos modos?</translation>
    </message>
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>No se ha indicado ninguna carpeta para los archivos privados del usuario.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>No se puede crear la carpeta privada %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>La carpeta privada %s es un enlace simbólico: rechazada.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>La carpeta privada %s no es una carpeta: rechazada.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>La carpeta privada %s pertenece a otro usuario (uid %u): rechazada.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>La carpeta privada %s está abierta a otros usuarios (modo %s): rechazada.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>Este registro contiene cambios hechos a mano (latidos reclasificados, artefactos).
Un nuevo análisis empieza de nuevo desde el ECG y los descarta.
¿Analizar de nuevo de todos modos?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>El grabador no se puede preparar desde aquí: el programa de preparación hookup no está en la carpeta de programas %s.
Reinstale la estación, o prepare el grabador con su propio programa de preparación.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Directorio de datos marcado para archivar:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Lista de pacientes</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Configuración del archivo</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Tamaño máximo del archivo:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Elija el directorio de destino:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Borrar grupos</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Nueva ruta</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Borrar ruta</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Elija un directorio de base de datos</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Latido normal (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Extrasístole ventricular (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Latido excluido (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 s atrás (Re Pág)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 s adelante (Av Pág)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Cuadrícula sí/no</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Amplitud doble</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Letras de clase sí/no</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Etiquetas de eventos sí/no</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu con pantalla LCD</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu con IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu con IRDA rápido</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Configuración de hardware</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Dispositivo Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Velocidad automática</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Electrodo ON-OFF</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 nivel [mV]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 pendiente [mV/s]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 nivel [mV]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 pendiente [mV/s]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Variabilidad FC</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Intervalos RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Diferencia RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Carga isquémica</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Lectura de la grabadora</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Buscando la grabadora...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Lectura de la grabadora LCD por el puerto paralelo.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Lectura de la grabadora mediante la caja de infrarrojos del puerto paralelo.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Evento anterior</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Evento siguiente</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Ir al evento</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Cargar datos del paciente</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Eliminar datos del paciente</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>dd-mm-aa</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Examen (dd-mm-aa):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Ordenar por:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Fecha del registro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Número ID:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Fecha de nacimiento: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Número ID: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificación del paciente</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Fecha de nacimiento (día, mes, año):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Altura (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Escala ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Guardar datos del paciente</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Paciente</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Temporal</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Preevaluado</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Evaluado</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Ganancia:</translation>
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
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Latidos</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Salvas</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Archivado desde: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Fecha del registro (dd mm aaaa)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Error de datos: %s debe estar entre %s y %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Detección de QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Análisis de arritmias</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Análisis FC,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Análisis ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Reclasificación QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Análisis ECG rápido FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>¡Espere, por favor !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>%d segmento de ECG no se pudo decodificar</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>%d segmentos de ECG no se pudieron decodificar</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Fecha de nacimiento: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>¡ Datos no válidos !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>¡ Debe indicar el nombre del paciente !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Datos no válidos</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>¡El día debe estar entre 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>¡El mes debe estar entre 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>¡El año debe ser mayor que 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>¡ No se puede abrir el puerto serie !
otro programa lo usa.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>¡ Módulo de comunicación IRDA no encontrado !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> ¿ Es buena la calidad del ECG ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Fecha: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Hora: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> La grabadora no está vacía.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> La grabación ha comenzado.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>¡Error de comunicación!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>¡Error de electrodos!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>¡Error de batería!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>¡La grabadora no está vacía!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU DE REGISTRO COMPLETO </translation>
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
        <translation>%d lat/min</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Identificación del paciente</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Fecha de nacimiento (día, mes, año):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Altura (cm):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Peso (kg):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Número ID: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>¿Qué hacer?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>¡Limpie cuidadosamente la superficie de la piel!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>¡Use solo electrodos de ECG de buena calidad!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>¡Compruebe los colores y las posiciones!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>¡Fije cuidadosamente los electrodos de ECG!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>El grabador aún contiene una grabación. Una nueva grabación la borra definitivamente.
Léala primero en la estación (Leer), si aún no está guardada.

¿Borrarla e iniciar la nueva grabación?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>BUSCANDO</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>LEYENDO ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>¡ERROR DE COMUNICACIÓN !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>¡No se encuentra el módulo IRDA!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>¡La lectura no tuvo éxito!
¡Repítala, por favor!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>¡No se puede abrir el puerto!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Lectura  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Lectura  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Lectura  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Se perdió la línea serie con el adaptador de infrarrojos.
No se ha descargado nada.
Compruebe el cable del adaptador y vuelva a leer el registrador.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>El registrador dejó de responder.
No se ha descargado nada.
Coloque el registrador delante del adaptador de infrarrojos y vuelva a leerlo.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Demasiadas respuestas del registrador llegaron dañadas.
No se ha descargado nada.
Acerque el registrador al adaptador de infrarrojos y vuelva a leerlo.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>La descarga tardó mucho más de lo que permite la línea y se detuvo.
No se ha descargado nada.
Vuelva a leer el registrador.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>El registrador no respondió.
No se ha descargado nada.
Coloque el registrador delante del adaptador de infrarrojos y vuelva a leerlo.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>El registrador no confirmó el final de la descarga.
No se ha conservado nada.
Vuelva a leer el registrador.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>La grabación es mayor que el tamaño de memoria que indica el registrador.
No se ha descargado nada.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>El nombre del archivo tiene más de 300 caracteres.
No se ha descargado nada.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Paciente: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ampl.: %d mm/mV   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Velocidad: 12,5 mm/s</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Velocidad: 25 mm/s</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Velocidad: 50 mm/s</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>¿Desea realmente imprimir?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Informe ECG Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>No se puede inicializar la impresora.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Latidos NORMALES / EV / ESV: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Paciente: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Por favor,</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>¡espere!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>INFORME ECG VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Registro completo</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>REGISTRO COMPLETO</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>SISTEMA ECG VIROVU DE REGISTRO COMPLETO </translation>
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
        <translation>lat/min</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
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
        <translation>Extrasístole ventricular</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Duplete ventricular</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Salva ventricular</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Bigeminismo ventricular</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Taquicardia ventricular</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Extrasístole supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Duplete supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Salva supraventricular</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Taquicardia supraventricular</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Frecuencia cardíaca mínima</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Frecuencia cardíaca máxima</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST mínimo</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST máximo</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Eventos manuales</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Artefacto</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Electrodo desconectado</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>Para imprimir</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todos los eventos</translation>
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
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Fondo</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Tendencia FC</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Evento ectópico</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST izquierdo</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST derecho</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>ECG promediado CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>ECG promediado CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>ECG promediado, actual</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Marcas isoeléctrica y J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>ECG ectópico CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>ECG ectópico CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Latido seleccionado CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Latido seleccionado CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Variabilidad RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Variabilidad RR, segunda</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Electrodo desconectado</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Batería 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Batería 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Texto de la tabla</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Líneas de la tabla</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Tabla, hora marcada</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Tabla, cuarto</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Línea del cursor</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Azul:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Predeterminado&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Ade&amp;lante</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>No se encontró &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Archivo no encontrado &quot;%1&quot; !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Velocidad de reproducción (retardo por paso, ms)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>ECG e&amp;ctópico:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>ECG p&amp;romediado:</translation>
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
        <translation>Límite de &amp;taquicardia (lat/min):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Límite de &amp;pausa (ms):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Límite de ES&amp;V (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Límite de &amp;elevación ST (mV):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Fijo</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Adaptativo</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Tiras guardadas por tipo de evento</translation>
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
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Límite de &amp;depresión ST (mV):</translation>
    </message>
</context>
<context>
    <name>virovu::SettingsDialogBase</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Predetermi&amp;nado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
</TS>
