<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>&amp;Varios</translation>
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
        <translation>&amp;Configuración</translation>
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
        <source>&amp;HRtrend</source>
        <translation>Tendencia &amp;FC</translation>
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
        <translation>ECG &amp;completo</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;Eventos</translation>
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
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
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
</context>
</TS>
