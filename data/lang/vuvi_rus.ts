<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Menu</name>
    <message>
        <source>HR, &amp;event sum</source>
        <translation>ЧСС, &amp;все события</translation>
    </message>
    <message>
        <source>HR, &amp;VES sum</source>
        <translation>ЧСС, &amp;ЖЭС всего</translation>
    </message>
    <message>
        <source>HR, ves ISO</source>
        <translation>ЧСС, ЖЭС ISO</translation>
    </message>
    <message>
        <source>HR, ves CPL</source>
        <translation>ЧСС, ЖЭС CPL</translation>
    </message>
    <message>
        <source>HR, ves RUN</source>
        <translation>ЧСС, ЖЭС RUN</translation>
    </message>
    <message>
        <source>HR, ves BIG</source>
        <translation>ЧСС, ЖЭС BIG</translation>
    </message>
    <message>
        <source>HR, HRm&amp;in</source>
        <translation>ЧСС, ЧСС м&amp;ин</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>ЧСС, ЖЭС TCH</translation>
    </message>
    <message>
        <source>HR, &amp;sves sum</source>
        <translation>ЧСС, &amp;НЖЭС всего</translation>
    </message>
    <message>
        <source>HR, sves ISO</source>
        <translation>ЧСС, НЖЭС ISO</translation>
    </message>
    <message>
        <source>HR, sves CPL</source>
        <translation>ЧСС, НЖЭС CPL</translation>
    </message>
    <message>
        <source>HR, sves RUN</source>
        <translation>ЧСС, НЖЭС RUN</translation>
    </message>
    <message>
        <source>HR, HRmax</source>
        <translation>ЧСС, ЧСС макс</translation>
    </message>
    <message>
        <source>HR, PAUSE</source>
        <translation>ЧСС, ПАУЗА</translation>
    </message>
    <message>
        <source>HR, sves TCH</source>
        <translation>ЧСС, НЖЭС TCH</translation>
    </message>
    <message>
        <source>HR, &amp;manual</source>
        <translation>ЧСС, &amp;ручные метки</translation>
    </message>
    <message>
        <source>HR, &amp;full discl</source>
        <translation>ЧСС, &amp;полная запись</translation>
    </message>
    <message>
        <source>HR, &amp;artifacts</source>
        <translation>ЧСС, &amp;артефакты</translation>
    </message>
    <message>
        <source>HR, to printer</source>
        <translation>ЧСС, на печать</translation>
    </message>
    <message>
        <source>HR, STmin</source>
        <translation>ЧСС, ST мин</translation>
    </message>
    <message>
        <source>HR, STmax</source>
        <translation>ЧСС, ST макс</translation>
    </message>
    <message>
        <source>&amp;ECGsignal</source>
        <translation>&amp;ЭКГ-сигнал</translation>
    </message>
    <message>
        <source>&amp;Average ECG signal</source>
        <translation>&amp;Усреднённая ЭКГ</translation>
    </message>
    <message>
        <source>E&amp;ctopic ECG signal</source>
        <translation>&amp;Эктопическая ЭКГ</translation>
    </message>
    <message>
        <source>&amp;RR-HR variability</source>
        <translation>Вариабельность &amp;RR-ЧСС</translation>
    </message>
    <message>
        <source>&amp;Delete groups...</source>
        <translation>&amp;Удалить группы...</translation>
    </message>
    <message>
        <source>&amp;New analysis, fast</source>
        <translation>&amp;Новый анализ, быстрый</translation>
    </message>
    <message>
        <source>&amp;Misc</source>
        <translation>&amp;Разное</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Таблица</translation>
    </message>
    <message>
        <source>&amp;ISCH Burden</source>
        <translation>&amp;Ишемическая нагрузка</translation>
    </message>
    <message>
        <source>&amp;Comment edit</source>
        <translation>&amp;Редактировать комментарий</translation>
    </message>
    <message>
        <source>&amp;Quality</source>
        <translation>&amp;Качество</translation>
    </message>
    <message>
        <source>&amp;Battery</source>
        <translation>&amp;Батарея</translation>
    </message>
    <message>
        <source>&amp;Lead ON-OFF</source>
        <translation>&amp;Электрод ВКЛ-ВЫКЛ</translation>
    </message>
    <message>
        <source>S&amp;ervice</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>D&amp;Base</source>
        <translation>&amp;База данных</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Загрузить...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Сохранить...</translation>
    </message>
    <message>
        <source>&amp;Remove...</source>
        <translation>&amp;Удалить...</translation>
    </message>
    <message>
        <source>&amp;Archive...</source>
        <translation>&amp;Архивировать...</translation>
    </message>
    <message>
        <source>&amp;Directories...</source>
        <translation>&amp;Каталоги...</translation>
    </message>
    <message>
        <source>Set&amp;up</source>
        <translation>&amp;Настройка</translation>
    </message>
    <message>
        <source>&amp;Parameters...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Цвета...</translation>
    </message>
    <message>
        <source>&amp;Option...</source>
        <translation>&amp;Опции...</translation>
    </message>
    <message>
        <source>&amp;Hardware setup...</source>
        <translation>Настройка &amp;оборудования...</translation>
    </message>
    <message>
        <source>&amp;Archive setup...</source>
        <translation>Настройка а&amp;рхива...</translation>
    </message>
    <message>
        <source>Printer &amp;setup...</source>
        <translation>Настройка &amp;принтера...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <translation>&amp;Содержание	F1</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;HRtrend</source>
        <translation>Тренд &amp;ЧСС</translation>
    </message>
    <message>
        <source>&amp;STtrend</source>
        <translation>Тренд &amp;ST</translation>
    </message>
    <message>
        <source>CH1 level, CH1 slope</source>
        <translation>CH1 уровень, CH1 наклон</translation>
    </message>
    <message>
        <source>CH2 level, CH2 slope</source>
        <translation>CH2 уровень, CH2 наклон</translation>
    </message>
    <message>
        <source>CH1 level, CH2 level</source>
        <translation>CH1 уровень, CH2 уровень</translation>
    </message>
    <message>
        <source>F&amp;orms</source>
        <translation>&amp;Формы</translation>
    </message>
    <message>
        <source>ECG&amp;Full</source>
        <translation>&amp;Полная ЭКГ</translation>
    </message>
    <message>
        <source>&amp;Events</source>
        <translation>&amp;События</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>В&amp;СР</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>&amp;Пациент</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>&amp;Считать</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>PDF file</source>
        <translation>Файл PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>Save the changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Load patient data, please!</source>
        <translation>Загрузите, пожалуйста, данные пациента!</translation>
    </message>
    <message>
        <source>The current data directory isn&apos;t writeable, probably the disk is full, or has write protection.
 Please, choose another data directory on another disk!</source>
        <translation>Текущий каталог данных недоступен для записи: вероятно, диск заполнен или защищён от записи.
 Выберите другой каталог данных на другом диске!</translation>
    </message>
    <message>
        <source>The database has only got less, than 1000 recordings.
 Please choose another data directory, or remove some recordings!</source>
        <translation>База данных вмещает менее 1000 записей.
 Выберите другой каталог данных или удалите часть записей!</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>СИСТЕМА VIROVU ПОЛНОЙ ЗАПИСИ ЭКГ </translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>
Full disclosure ECG holter system

</source>
        <translation>
Холтеровская система ЭКГ с полной записью

</translation>
    </message>
    <message>
        <source>IRDA box not found!
Please check connections and HARDWARE SETUP!</source>
        <translation>Блок IRDA не найден!
Проверьте подключение и НАСТРОЙКУ ОБОРУДОВАНИЯ!</translation>
    </message>
    <message>
        <source>Cannot open the serial port!
The port is engaged by other program
or not installed.</source>
        <translation>Не удаётся открыть последовательный порт!
Порт занят другой программой
или не установлен.</translation>
    </message>
    <message>
        <source>Virovu read error</source>
        <translation>Ошибка чтения Virovu</translation>
    </message>
    <message>
        <source>The recording shown has changes that are not saved.
Reading the recorder replaces it and the changes are lost.
Read the recorder anyway?</source>
        <translation>В показанной записи есть несохранённые изменения.
Считывание регистратора заменит её, и изменения будут потеряны.
Всё равно считать регистратор?</translation>
    </message>
</context>
<context>
    <name>recpull</name>
    <message>
        <source>SEARCHING</source>
        <translation>ПОИСК</translation>
    </message>
    <message>
        <source>READING ...</source>
        <translation>СЧИТЫВАНИЕ ...</translation>
    </message>
    <message>
        <source>COMMUNICATION ERROR !</source>
        <translation>ОШИБКА СВЯЗИ !</translation>
    </message>
    <message>
        <source>Irda modul not found!</source>
        <translation>Модуль IRDA не найден!</translation>
    </message>
    <message>
        <source>Recording was not successful!
Please, repeat it !</source>
        <translation>Считывание не удалось!
Повторите, пожалуйста!</translation>
    </message>
    <message>
        <source>Unable to open port !</source>
        <translation>Не удаётся открыть порт!</translation>
    </message>
    <message>
        <source>RecRead  (115kBps)</source>
        <translation>Считывание  (115kBps)</translation>
    </message>
    <message>
        <source>RecRead  (230kBps TURBO)</source>
        <translation>Считывание  (230kBps TURBO)</translation>
    </message>
    <message>
        <source>RecRead  (460kBps TURBO)</source>
        <translation>Считывание  (460kBps TURBO)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
</TS>
