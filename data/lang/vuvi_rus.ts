<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Archive</name>
    <message>
        <source>The actual data directory cannot be written!</source>
        <translation>Запись в текущий каталог данных невозможна!</translation>
    </message>
    <message>
        <source>There is not enough space for safe archivation on the actual drive!</source>
        <translation>На текущем диске недостаточно места для надёжного архивирования!</translation>
    </message>
    <message>
        <source>There is no database in the actual data directory or it is damaged!</source>
        <translation>В текущем каталоге данных нет базы данных, или она повреждена!</translation>
    </message>
    <message>
        <source>Not the right data directory is selected!</source>
        <translation>Выбран не тот каталог данных!</translation>
    </message>
    <message>
        <source>Error in validation!</source>
        <translation>Ошибка проверки!</translation>
    </message>
    <message>
        <source>Close all running application and try again!
</source>
        <translation>Закройте все запущенные приложения и повторите попытку!
</translation>
    </message>
    <message>
        <source>If the validation is not successful this time either, try the archivation again!</source>
        <translation>Если проверка снова не удастся, повторите архивирование!</translation>
    </message>
    <message>
        <source>Successful validation.</source>
        <translation>Проверка прошла успешно.</translation>
    </message>
    <message>
        <source>The archive directory is completed.</source>
        <translation>Каталог архива готов.</translation>
    </message>
    <message>
        <source>1. Copy to a CD.
	Close the program and copy the content of the %s directory to the CD. Leave the CD in the drive!

</source>
        <translation>1. Запись на CD.
	Закройте программу и скопируйте содержимое каталога %s на CD. Оставьте диск в дисководе!

</translation>
    </message>
    <message>
        <source>2. Check setup.
	Reopen the program, and make sure that the directory selected in %s points to the place where to copy!

</source>
        <translation>2. Проверка настройки.
	Снова откройте программу и убедитесь, что каталог, выбранный в меню %s, указывает на место копирования!

</translation>
    </message>
    <message>
        <source>3. Validation.
	Choose %s and press the %s button!</source>
        <translation>3. Проверка.
	Выберите пункт меню %s и нажмите кнопку %s!</translation>
    </message>
    <message>
        <source>Archivation</source>
        <translation>Архивирование</translation>
    </message>
    <message>
        <source>Error in archivation!

</source>
        <translation>Ошибка архивирования!

</translation>
    </message>
    <message>
        <source>Please check if the database is empty or damaged!</source>
        <translation>Проверьте, не пуста ли база данных и не повреждена ли она!</translation>
    </message>
    <message>
        <source>Please check if there is enough space on the disk!</source>
        <translation>Проверьте, достаточно ли места на диске!</translation>
    </message>
    <message>
        <source>Use only cardinal numbers here, please!</source>
        <translation>Используйте здесь только целые числа!</translation>
    </message>
    <message>
        <source>The minimum limit is 10 MByte!</source>
        <translation>Минимальное значение — 10 МБ!</translation>
    </message>
    <message>
        <source>The Patient list file not found. Please check the settings and the data storage!</source>
        <translation>Файл списка пациентов не найден. Проверьте настройки и носитель данных!</translation>
    </message>
    <message>
        <source>Copied: %d/%d.</source>
        <translation>Скопировано: %d/%d.</translation>
    </message>
    <message>
        <source>%d of %d recordings copied.</source>
        <translation>Скопировано записей: %d из %d.</translation>
    </message>
    <message>
        <source>The archive destination is this database&apos;s own folder or its ARCHIV folder (%s), not the archive medium! Copy ARCHIV to the medium and choose the medium as the archive destination.</source>
        <translation>Место назначения архива — собственная папка этой базы данных или её папка ARCHIV (%s), а не носитель архива! Скопируйте ARCHIV на носитель и выберите носитель как место назначения архива.</translation>
    </message>
    <message>
        <source>The archive medium is full: %d of the archive&apos;s %d files are missing or incomplete on it (%s). Copy ARCHIV to a medium with enough free space!</source>
        <translation>Носитель архива заполнен: %d из %d файлов архива на нём отсутствуют или неполны (%s). Скопируйте ARCHIV на носитель с достаточным свободным местом!</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Can&apos;t read the recording </source>
        <translation>Не удаётся прочитать запись </translation>
    </message>
    <message>
        <source>The current recording is not the one loaded from the database; load or save it first.</source>
        <translation>Текущая запись не та, что загружена из базы данных; сначала загрузите или сохраните её.</translation>
    </message>
    <message>
        <source>Free space %ld MByte for %ld patient data.</source>
        <translation>Свободно %ld МБ для данных %ld пациентов.</translation>
    </message>
    <message>
        <source>The Name and Born must be specified in identification window !</source>
        <translation>Имя и дата рождения должны быть указаны в окне идентификации !</translation>
    </message>
    <message>
        <source>Do you wish to remove %d entry (s)?</source>
        <translation>Удалить записей: %d?</translation>
    </message>
    <message>
        <source>Not enought space for save the patient data!</source>
        <translation>Недостаточно места для сохранения данных пациента!</translation>
    </message>
    <message>
        <source>Attention !</source>
        <translation>Внимание !</translation>
    </message>
    <message>
        <source>Can&apos;t remove data from this drive!</source>
        <translation>Невозможно удалить данные с этого диска!</translation>
    </message>
    <message>
        <source>The last data directory is not to be deleted!</source>
        <translation>Последний каталог данных удалять нельзя!</translation>
    </message>
    <message>
        <source>The patient file Patient.dat of the database is damaged: its size (%zu bytes) is not a multiple of 532. The complete records are shown; nothing can be saved into or removed from this database.</source>
        <translation>Файл пациентов Patient.dat базы данных повреждён: его размер (%zu байт) не кратен 532. Показаны полные записи; сохранять в эту базу данных и удалять из неё нельзя.</translation>
    </message>
    <message>
        <source>The name of record %zu in Patient.dat has no end mark; it is shown cut to 30 characters.</source>
        <translation>Имя записи %zu в Patient.dat не имеет признака конца; оно показано обрезанным до 30 символов.</translation>
    </message>
    <message>
        <source>The index files of the database (_Name.X, _Born.X) did not match Patient.dat; they were rebuilt from it.</source>
        <translation>Индексные файлы базы данных (_Name.X, _Born.X) не соответствовали Patient.dat; они построены заново по нему.</translation>
    </message>
    <message>
        <source>Can&apos;t open the file %s (%s)</source>
        <translation>Не удаётся открыть файл %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s (%s)</source>
        <translation>Не удаётся создать файл %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t write the file %s (%s)</source>
        <translation>Не удаётся записать файл %s (%s)</translation>
    </message>
    <message>
        <source>Can&apos;t copy the file to %s</source>
        <translation>Не удаётся скопировать файл в %s</translation>
    </message>
    <message>
        <source>The database is full (999 recordings).</source>
        <translation>База данных заполнена (999 записей).</translation>
    </message>
    <message>
        <source>Can&apos;t create the file %s !</source>
        <translation>Не удаётся создать файл %s !</translation>
    </message>
    <message>
        <source>The database file %s %s.</source>
        <translation>Файл базы данных %s %s.</translation>
    </message>
    <message>
        <source>Record %zu of Patient.dat is damaged (free mark %d, data type %d): it is not listed, and neither its place nor its files Virovu.%03zu and Forms.%03zu are used for another recording.</source>
        <translation>Запись %zu в Patient.dat повреждена (признак свободной записи %d, тип данных %d): она не показывается в списке, и ни её место, ни её файлы Virovu.%03zu и Forms.%03zu не используются для другой записи.</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>Cannot open the parallel port: %s.
Please check the HARDWARE SETUP!</source>
        <translation>Не удаётся открыть параллельный порт: %s.
Проверьте НАСТРОЙКУ ОБОРУДОВАНИЯ!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The IRDA box does not answer!
Please check connections and HARDWARE SETUP!</source>
        <translation>Блок IRDA не отвечает!
Проверьте подключение и НАСТРОЙКУ ОБОРУДОВАНИЯ!</translation>
    </message>
    <message>
        <source>Download failed: the recorder does not answer (error %d).</source>
        <translation>Считывание не удалось: регистратор не отвечает (ошибка %d).</translation>
    </message>
    <message>
        <source>Invalid recording! The recorder&apos;s memory holds no Virovu recording.</source>
        <translation>Недопустимая запись! В памяти регистратора нет записи Virovu.</translation>
    </message>
    <message>
        <source>Error on writing file.</source>
        <translation>Ошибка при записи файла.</translation>
    </message>
    <message>
        <source>Fatal error.</source>
        <translation>Критическая ошибка.</translation>
    </message>
    <message>
        <source>The parallel port is gone: the download stopped.
The recording shown was kept.</source>
        <translation>Параллельный порт пропал: считывание остановлено.
Показанная запись сохранена.</translation>
    </message>
    <message>
        <source>The downloaded recording could not replace Virovu.Mem.</source>
        <translation>Считанная запись не смогла заменить Virovu.Mem.</translation>
    </message>
    <message>
        <source>Block %d of %d</source>
        <translation>Блок %d из %d</translation>
    </message>
</context>
<context>
    <name>Events</name>
    <message>
        <source>VE Couplet</source>
        <translation>Куплет ЖЭС</translation>
    </message>
    <message>
        <source>VE Run</source>
        <translation>Пробежка ЖЭС</translation>
    </message>
    <message>
        <source>VE Bigeminy</source>
        <translation>Бигеминия ЖЭС</translation>
    </message>
    <message>
        <source>VE Tachycardia</source>
        <translation>Желудочковая тахикардия</translation>
    </message>
    <message>
        <source>SVE Couplet</source>
        <translation>Куплет НЖЭС</translation>
    </message>
    <message>
        <source>SVE Run</source>
        <translation>Пробежка НЖЭС</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>ПАУЗА</translation>
    </message>
    <message>
        <source>SVE Tachycardia</source>
        <translation>Наджелудочковая тахикардия</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, a pipe or a device)</source>
        <translation>не является обычным файлом (это папка, канал или устройство)</translation>
    </message>
    <message>
        <source>is larger than such a file can be (%llu bytes)</source>
        <translation>больше, чем может быть такой файл (%llu байт)</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
</context>
<context>
    <name>Hrv</name>
    <message>
        <source>File not found &quot;%s&quot; !</source>
        <translation>Файл не найден: &quot;%s&quot; !</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Действительно напечатать?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Не удаётся инициализировать принтер.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Отчёт ЭКГ Virovu.</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>ОТЧЁТ ЭКГ VIROVU</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Диаграммы ВСР</translation>
    </message>
    <message>
        <source>Patient: %s</source>
        <translation>Пациент: %s</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Пациент: </translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Комплексы НОРМ. / ЖЭС / НЖЭС: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Diagrams</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>час : мин</translation>
    </message>
    <message>
        <source>Total beats</source>
        <translation>Всего комплексов</translation>
    </message>
    <message>
        <source>Normal beats</source>
        <translation>Нормальные комплексы</translation>
    </message>
    <message>
        <source>(msec)</source>
        <translation>(мс)</translation>
    </message>
    <message>
        <source>(bpm)</source>
        <translation>(уд/мин)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
</context>
<context>
    <name>Instance</name>
    <message>
        <source>The folder of the programs&apos; messages and instance lock, %s, cannot be used (it belongs to another user, others may use it, or it cannot be created).</source>
        <translation>Папку сообщений и блокировки экземпляра программ, %s, нельзя использовать (она принадлежит другому пользователю, ею могут пользоваться другие, или её нельзя создать).</translation>
    </message>
    <message>
        <source>The instance lock file %s cannot be made or locked (%s).</source>
        <translation>Файл блокировки экземпляра %s нельзя создать или заблокировать (%s).</translation>
    </message>
    <message>
        <source>The key of the instance record, %s, cannot be read or made.</source>
        <translation>Ключ записи экземпляра, %s, нельзя ни прочитать, ни создать.</translation>
    </message>
    <message>
        <source>The shared-memory record of the running instance, /dev/shm%s, cannot be used: it belongs to another user or others may use it (%s). Remove it, or log in again, before starting again.</source>
        <translation>Запись запущенного экземпляра в общей памяти, /dev/shm%s, нельзя использовать: она принадлежит другому пользователю или ею могут пользоваться другие (%s). Удалите её или войдите в систему заново перед повторным запуском.</translation>
    </message>
</context>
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
        <translation>Ба&amp;за данных</translation>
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
        <translation>П&amp;олная ЭКГ</translation>
    </message>
    <message>
        <source>HR&amp;V</source>
        <translation>&amp;ВСР</translation>
    </message>
    <message>
        <source>&amp;Patient</source>
        <translation>Па&amp;циент</translation>
    </message>
    <message>
        <source>Rea&amp;d</source>
        <translation>Сч&amp;итать</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>&amp;Help on help</source>
        <translation>&amp;Как пользоваться справкой</translation>
    </message>
    <message>
        <source>H&amp;Rtrend</source>
        <translation>Тренд &amp;ЧСС</translation>
    </message>
    <message>
        <source>Eve&amp;nts</source>
        <translation>Со&amp;бытия</translation>
    </message>
    <message>
        <source>Patient &amp;identification...</source>
        <translation>&amp;Данные пациента...</translation>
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
    <name>Patient</name>
    <message>
        <source>Born: give the day, the month and the year, or none of them.</source>
        <translation>Дата рождения: укажите день, месяц и год или ничего из них.</translation>
    </message>
    <message>
        <source>Born: the year must be in range %d...%d.</source>
        <translation>Дата рождения: год должен быть в диапазоне %d...%d.</translation>
    </message>
    <message>
        <source>Born: the month must be in range 1...12.</source>
        <translation>Дата рождения: месяц должен быть в диапазоне 1...12.</translation>
    </message>
    <message>
        <source>Born: the day must be in range 1...%d in that month.</source>
        <translation>Дата рождения: день в этом месяце должен быть в диапазоне 1...%d.</translation>
    </message>
    <message>
        <source>Name: at most %d characters, no control characters.</source>
        <translation>Имя: не более %d символов, без управляющих символов.</translation>
    </message>
    <message>
        <source>ID number: at most %d characters, no control characters.</source>
        <translation>Идентификатор: не более %d символов, без управляющих символов.</translation>
    </message>
    <message>
        <source>Name: at most %d characters when the ID number has more than %d.</source>
        <translation>Имя: не более %d символов, если идентификатор длиннее %d символов.</translation>
    </message>
    <message>
        <source>Height: 0 (not given) or %d...%d cm.</source>
        <translation>Рост: 0 (не указан) или %d...%d см.</translation>
    </message>
    <message>
        <source>Weight: 0 (not given) or %d...%d kg.</source>
        <translation>Вес: 0 (не указан) или %d...%d кг.</translation>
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
    <name>Report</name>
    <message>
        <source>CH%d ST level (black), ST slope (grey)</source>
        <translation>CH%d уровень ST (чёрный), наклон ST (серый)</translation>
    </message>
    <message>
        <source>Patient name: </source>
        <translation>Имя пациента: </translation>
    </message>
    <message>
        <source>BPM</source>
        <translation>уд/мин</translation>
    </message>
    <message>
        <source>Unpack error!</source>
        <translation>Ошибка распаковки!</translation>
    </message>
    <message>
        <source>Samples:</source>
        <translation>Образцы:</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>BEATS</source>
        <translation>КОМПЛ.</translation>
    </message>
    <message>
        <source>HEART RATE</source>
        <translation>ЧСС</translation>
    </message>
    <message>
        <source>VENTRICULAR</source>
        <translation>ЖЕЛУДОЧКОВЫЕ</translation>
    </message>
    <message>
        <source>SUPRAVENTRICULAR</source>
        <translation>НАДЖЕЛУДОЧКОВЫЕ</translation>
    </message>
    <message>
        <source>MAN</source>
        <translation>РУЧ</translation>
    </message>
    <message>
        <source>hour : min</source>
        <translation>час : мин</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>ВСЕГО</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ПОЛНАЯ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>ОТЧЁТ ЭКГ VIROVU</translation>
    </message>
    <message>
        <source>Hospital/Institute:</source>
        <translation>Больница/учреждение:</translation>
    </message>
    <message>
        <source>Physician :</source>
        <translation>Врач :</translation>
    </message>
    <message>
        <source>Assistant :</source>
        <translation>Ассистент :</translation>
    </message>
    <message>
        <source>Patient name:</source>
        <translation>Имя пациента:</translation>
    </message>
    <message>
        <source>SUMMARY 1.:</source>
        <translation>ИТОГ 1.:</translation>
    </message>
    <message>
        <source>SUMMARY 2.:</source>
        <translation>ИТОГ 2.:</translation>
    </message>
    <message>
        <source>TOTAL ISCHAEMIC BURDEN</source>
        <translation>ОБЩАЯ ИШЕМИЧЕСКАЯ НАГРУЗКА</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>нормальный ST</translation>
    </message>
    <message>
        <source>Total events(events/hour):</source>
        <translation>Всего событий (событий/час):</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Комментарии:</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>HR, RR, ST Diagrams</source>
        <translation>Диаграммы ЧСС, RR, ST</translation>
    </message>
    <message>
        <source>Forms and samples</source>
        <translation>Формы и образцы</translation>
    </message>
    <message>
        <source>Half hour ECG</source>
        <translation>ЭКГ за полчаса</translation>
    </message>
    <message>
        <source>Full ECG</source>
        <translation>Полная ЭКГ</translation>
    </message>
    <message>
        <source>HRV diagrams</source>
        <translation>Диаграммы ВСР</translation>
    </message>
    <message>
        <source>Summary page</source>
        <translation>Итоговая страница</translation>
    </message>
    <message>
        <source>HR, RR, ST diagrams</source>
        <translation>Диаграммы ЧСС, RR, ST</translation>
    </message>
    <message>
        <source>%ld h   %ld min</source>
        <translation>%ld ч   %ld мин</translation>
    </message>
    <message>
        <source>ID number: %s%s</source>
        <translation>Номер ID: %s%s</translation>
    </message>
    <message>
        <source>Date of birth: %02d-%02d-%4d</source>
        <translation>Дата рождения: %02d-%02d-%4d</translation>
    </message>
    <message>
        <source>Age: %d year</source>
        <translation>Возраст: %d лет</translation>
    </message>
    <message>
        <source>Height: %d cm</source>
        <translation>Рост: %d см</translation>
    </message>
    <message>
        <source>Weight: %d kg</source>
        <translation>Вес: %d кг</translation>
    </message>
    <message>
        <source>Sex: %s</source>
        <translation>Пол: %s</translation>
    </message>
    <message>
        <source>male</source>
        <translation>мужской</translation>
    </message>
    <message>
        <source>female</source>
        <translation>женский</translation>
    </message>
    <message>
        <source>Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%</source>
        <translation>Время фибрилляции предсердий / общее время обследования (%%): %3.02f %%</translation>
    </message>
    <message>
        <source>Longest Atrial Fibrillation Interval: %02u hour %02u min</source>
        <translation>Самый длинный эпизод фибрилляции предсердий: %02u ч %02u мин</translation>
    </message>
    <message>
        <source>Start date and time: %s  %02d hour %02d min</source>
        <translation>Дата и время начала: %s  %02d ч %02d мин</translation>
    </message>
    <message>
        <source>Total exam time: %02u hour %02u min</source>
        <translation>Общее время обследования: %02u ч %02u мин</translation>
    </message>
    <message>
        <source>End point criteria: %s</source>
        <translation>Причина окончания: %s</translation>
    </message>
    <message>
        <source>Founded NORMAL beats: %ld (%2.2f%%) </source>
        <translation>Найдено НОРМАЛЬНЫХ комплексов: %ld (%2.2f%%) </translation>
    </message>
    <message>
        <source>Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)</source>
        <translation>Найдено ЖЭС/НЖЭС: %ld (%2.2f%%) / %ld (%2.2f%%)</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Качество записи = %2.2f %%</translation>
    </message>
    <message>
        <source>Stop date and time: %s   %02d hour %02d min</source>
        <translation>Дата и время окончания: %s   %02d ч %02d мин</translation>
    </message>
    <message>
        <source>Quality CH1 = %d %% CH2 = %d %%</source>
        <translation>Качество CH1 = %d %% CH2 = %d %%</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Подъём ST ( %.2f мВ)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Депрессия ST ( %.2f мВ)</translation>
    </message>
    <message>
        <source>Virovu printing</source>
        <translation>Печать Virovu</translation>
    </message>
    <message>
        <source>Printing status</source>
        <translation>Состояние печати</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>GetPrinterDC: CreateDC() failed</source>
        <translation>GetPrinterDC: сбой CreateDC()</translation>
    </message>
    <message>
        <source>Unable to initialize printer.</source>
        <translation>Не удаётся инициализировать принтер.</translation>
    </message>
    <message>
        <source>TPrint(): StartDoc(): %d</source>
        <translation>TPrint(): StartDoc(): %d</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страниц</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Копий</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Total pages:</source>
        <translation>Всего страниц:</translation>
    </message>
    <message>
        <source>Choose a printer</source>
        <translation>Выберите принтер</translation>
    </message>
    <message>
        <source>Installed printers:</source>
        <translation>Установленные принтеры:</translation>
    </message>
    <message>
        <source>Fatal error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message>
        <source>Page %d of %d</source>
        <translation>Страница %d из %d</translation>
    </message>
    <message>
        <source>Beats by class:</source>
        <translation>Комплексы по классам:</translation>
    </message>
    <message>
        <source>Normal (N)</source>
        <translation>Нормальные (N)</translation>
    </message>
    <message>
        <source>Supraventricular (S)</source>
        <translation>Наджелудочковые (S)</translation>
    </message>
    <message>
        <source>Ventricular (V)</source>
        <translation>Желудочковые (V)</translation>
    </message>
    <message>
        <source>Excluded / artefact</source>
        <translation>Исключённые / артефакт</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>In noise, not counted</source>
        <translation>В шуме, не учтены</translation>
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
        <translation>ЭКГ</translation>
    </message>
    <message>
        <source>ST elevation ( %.2f mV)</source>
        <translation>Подъём ST ( %.2f мВ)</translation>
    </message>
    <message>
        <source>ST depression ( %.2f mV)</source>
        <translation>Депрессия ST ( %.2f мВ)</translation>
    </message>
    <message>
        <source>normal ST</source>
        <translation>нормальный ST</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Время истекло!</translation>
    </message>
    <message>
        <source>Battery is flat!</source>
        <translation>Батарея разряжена!</translation>
    </message>
    <message>
        <source>Stop order!</source>
        <translation>Команда остановки!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Ошибка батареи!</translation>
    </message>
    <message>
        <source>RecQuality = %2.2f %%</source>
        <translation>Качество записи = %2.2f %%</translation>
    </message>
    <message>
        <source>Number of L beats = %ld </source>
        <translation>Число комплексов L = %ld </translation>
    </message>
    <message>
        <source>Quality CH1 = %d %%</source>
        <translation>Качество CH1 = %d %%</translation>
    </message>
    <message>
        <source>Quality CH2 = %d %%</source>
        <translation>Качество CH2 = %d %%</translation>
    </message>
    <message>
        <source>HR, event sum</source>
        <translation>ЧСС, все события</translation>
    </message>
    <message>
        <source>HR, ves sum</source>
        <translation>ЧСС, ЖЭС всего</translation>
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
        <source>HR, HRmin</source>
        <translation>ЧСС, ЧСС мин</translation>
    </message>
    <message>
        <source>HR, ves TCH</source>
        <translation>ЧСС, ЖЭС TCH</translation>
    </message>
    <message>
        <source>HR, sves sum</source>
        <translation>ЧСС, НЖЭС всего</translation>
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
        <source>HR, manual</source>
        <translation>ЧСС, ручные метки</translation>
    </message>
    <message>
        <source>HR, full discl (AF)</source>
        <translation>ЧСС, полная запись (ФП)</translation>
    </message>
    <message>
        <source>HR, artefacts</source>
        <translation>ЧСС, артефакты</translation>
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
        <source>AF: %3.02f %%</source>
        <translation>ФП: %3.02f %%</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Пациент: </translation>
    </message>
    <message>
        <source>HR:</source>
        <translation>ЧСС:</translation>
    </message>
    <message>
        <source>Can&apos;t open datafile !</source>
        <translation>Не удаётся открыть файл данных !</translation>
    </message>
    <message>
        <source>Insufficient memory error!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>Damaged datafile: </source>
        <translation>Повреждён файл данных: </translation>
    </message>
    <message>
        <source>%u beats, %d /min</source>
        <translation>%u компл., %d /мин</translation>
    </message>
    <message>
        <source>%u beats</source>
        <translation>%u компл.</translation>
    </message>
    <message>
        <source>V beats</source>
        <translation>Компл. V</translation>
    </message>
    <message>
        <source>VE ev.</source>
        <translation>Соб. ЖЭС</translation>
    </message>
    <message>
        <source>S beats</source>
        <translation>Компл. S</translation>
    </message>
    <message>
        <source>SVE ev.</source>
        <translation>Соб. НЖЭС</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Комплексы</translation>
    </message>
    <message>
        <source>Beats / VE events / SVE events:</source>
        <translation>Комплексы / события ЖЭС / события НЖЭС:</translation>
    </message>
    <message>
        <source>Beats N / V / S:</source>
        <translation>Комплексы N / V / S:</translation>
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
    <message>
        <source>No directory given for the user&apos;s private files.</source>
        <translation>Не задан каталог для личных файлов пользователя.</translation>
    </message>
    <message>
        <source>Cannot create the private directory %s: %s</source>
        <translation>Не удаётся создать личный каталог %s: %s</translation>
    </message>
    <message>
        <source>The private directory %s is a symbolic link: refused.</source>
        <translation>Личный каталог %s является символической ссылкой: отклонён.</translation>
    </message>
    <message>
        <source>The private directory %s is not a directory: refused.</source>
        <translation>Личный каталог %s не является каталогом: отклонён.</translation>
    </message>
    <message>
        <source>The private directory %s belongs to another user (uid %u): refused.</source>
        <translation>Личный каталог %s принадлежит другому пользователю (uid %u): отклонён.</translation>
    </message>
    <message>
        <source>The private directory %s is open to other users (mode %s): refused.</source>
        <translation>Личный каталог %s открыт для других пользователей (режим %s): отклонён.</translation>
    </message>
    <message>
        <source>This recording holds changes made by hand (relabelled beats, artefacts).
A new analysis starts again from the ECG and discards them.
Analyse it anew anyway?</source>
        <translation>В этой записи есть ручные изменения (переклассифицированные комплексы, артефакты).
Новый анализ начинается заново с ЭКГ и отбрасывает их.
Всё равно анализировать заново?</translation>
    </message>
    <message>
        <source>The recorder cannot be prepared from here: the preparation program hookup is not in the program folder %s.
Install the workstation again, or prepare the recorder with its own preparation program.</source>
        <translation>Подготовить регистратор отсюда нельзя: программы подготовки hookup нет в папке программ %s.
Переустановите рабочую станцию или подготовьте регистратор его собственной программой подготовки.</translation>
    </message>
</context>
<context>
    <name>Virovu</name>
    <message>
        <source>Archivating</source>
        <translation>Архивирование</translation>
    </message>
    <message>
        <source>Data directory marked to archivate:</source>
        <translation>Каталог данных для архивирования:</translation>
    </message>
    <message>
        <source>Archivate</source>
        <translation>Архивировать</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Patient list</source>
        <translation>Список пациентов</translation>
    </message>
    <message>
        <source>Archive setup</source>
        <translation>Настройка архива</translation>
    </message>
    <message>
        <source>Maximum archive size:</source>
        <translation>Максимальный размер архива:</translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>Choose a destination directory:</source>
        <translation>Выберите каталог назначения:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Delete groups</source>
        <translation>Удалить группы</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Каталоги</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>New path</source>
        <translation>Новый путь</translation>
    </message>
    <message>
        <source>Del path</source>
        <translation>Удалить путь</translation>
    </message>
    <message>
        <source>Choose a database directory</source>
        <translation>Выберите каталог базы данных</translation>
    </message>
    <message>
        <source>Normal beat (N)</source>
        <translation>Нормальный комплекс (N)</translation>
    </message>
    <message>
        <source>VES (V)</source>
        <translation>Желудочковая экстрасистола (V)</translation>
    </message>
    <message>
        <source>Excluded beat (X)</source>
        <translation>Исключённый комплекс (X)</translation>
    </message>
    <message>
        <source>2 s back (Page Up)</source>
        <translation>2 с назад (Page Up)</translation>
    </message>
    <message>
        <source>2 s forward (Page Down)</source>
        <translation>2 с вперёд (Page Down)</translation>
    </message>
    <message>
        <source>Grid on/off</source>
        <translation>Сетка вкл./выкл.</translation>
    </message>
    <message>
        <source>Double amplitude</source>
        <translation>Двойная амплитуда</translation>
    </message>
    <message>
        <source>Class letters on/off</source>
        <translation>Буквы классов вкл./выкл.</translation>
    </message>
    <message>
        <source>Event run labels on/off</source>
        <translation>Метки событий вкл./выкл.</translation>
    </message>
    <message>
        <source>Virovu with LCD display</source>
        <translation>Virovu с ЖК-дисплеем</translation>
    </message>
    <message>
        <source>Virovu with IRDA + LPT</source>
        <translation>Virovu с IRDA + LPT</translation>
    </message>
    <message>
        <source>Virovu with fast IRDA</source>
        <translation>Virovu с быстрым IRDA</translation>
    </message>
    <message>
        <source>Hardware setup</source>
        <translation>Настройка оборудования</translation>
    </message>
    <message>
        <source> Virovu device </source>
        <translation> Устройство Virovu </translation>
    </message>
    <message>
        <source>Auto speed</source>
        <translation>Автоматическая скорость</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>Lead ON-OFF</source>
        <translation>Электрод ВКЛ-ВЫКЛ</translation>
    </message>
    <message>
        <source>CH1 level [mV]</source>
        <translation>CH1 уровень [мВ]</translation>
    </message>
    <message>
        <source>CH1 slope [mV/s]</source>
        <translation>CH1 наклон [мВ/с]</translation>
    </message>
    <message>
        <source>CH2 level [mV]</source>
        <translation>CH2 уровень [мВ]</translation>
    </message>
    <message>
        <source>CH2 slope [mV/s]</source>
        <translation>CH2 наклон [мВ/с]</translation>
    </message>
    <message>
        <source>HR variability</source>
        <translation>Вариабельность ЧСС</translation>
    </message>
    <message>
        <source>RR intervals</source>
        <translation>Интервалы RR</translation>
    </message>
    <message>
        <source>RR difference</source>
        <translation>Разность RR</translation>
    </message>
    <message>
        <source>ISCH Burden</source>
        <translation>Ишемическая нагрузка</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Read recorder</source>
        <translation>Считывание регистратора</translation>
    </message>
    <message>
        <source>Looking for the recorder...</source>
        <translation>Поиск регистратора...</translation>
    </message>
    <message>
        <source>Reading the LCD recorder over the parallel port.</source>
        <translation>Считывание регистратора с ЖК-дисплеем через параллельный порт.</translation>
    </message>
    <message>
        <source>Reading the recorder through the infrared box on the parallel port.</source>
        <translation>Считывание регистратора через инфракрасный блок на параллельном порту.</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Остановка...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Previous event</source>
        <translation>Предыдущее событие</translation>
    </message>
    <message>
        <source>Next event</source>
        <translation>Следующее событие</translation>
    </message>
    <message>
        <source>Go to event</source>
        <translation>Перейти к событию</translation>
    </message>
    <message>
        <source>Load patient data</source>
        <translation>Загрузить данные пациента</translation>
    </message>
    <message>
        <source>Remove patient data</source>
        <translation>Удалить данные пациента</translation>
    </message>
    <message>
        <source>dd-mm-yy</source>
        <translation>дд-мм-гг</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Exam(dd-mm-yy):</source>
        <translation>Обследование (дд-мм-гг):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Sort by:</source>
        <translation>Сортировка по:</translation>
    </message>
    <message>
        <source>Date of recording</source>
        <translation>Дата записи</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Born date:</source>
        <translation>Дата рождения:</translation>
    </message>
    <message>
        <source>ID number:</source>
        <translation>Номер ID:</translation>
    </message>
    <message>
        <source>Born date: </source>
        <translation>Дата рождения: </translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Номер ID: </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Данные пациента</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Дата рождения (день, месяц, год):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Рост (см):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Вес (кг):</translation>
    </message>
    <message>
        <source>ST scale</source>
        <translation>Шкала ST</translation>
    </message>
    <message>
        <source>Save patient data</source>
        <translation>Сохранить данные пациента</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Пациент</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Рост:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Пол:</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Вес:</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>Временные</translation>
    </message>
    <message>
        <source>Pre-evaluated</source>
        <translation>Предварительно оценённые</translation>
    </message>
    <message>
        <source>Evaluated</source>
        <translation>Оценённые</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>Усиление:</translation>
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
        <translation>&lt;&lt; 2с</translation>
    </message>
    <message>
        <source>2s &gt;&gt;</source>
        <translation>2с &gt;&gt;</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Beats</source>
        <translation>Компл.</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Archivated from: </source>
        <translation>Архивировано из: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Date of recording (dd mm yyyy)</source>
        <translation>Дата записи (дд мм гггг)</translation>
    </message>
    <message>
        <source>Data error: %s must be between %s and %s.</source>
        <translation>Ошибка данных: %s должно быть в пределах от %s до %s.</translation>
    </message>
</context>
<context>
    <name>beatproc</name>
    <message>
        <source>QRS detection</source>
        <translation>Детекция QRS</translation>
    </message>
    <message>
        <source>Arrithmia analysis</source>
        <translation>Анализ аритмий</translation>
    </message>
    <message>
        <source>HR,  RR analysis</source>
        <translation>Анализ ЧСС,  RR</translation>
    </message>
    <message>
        <source>ST analysis</source>
        <translation>Анализ ST</translation>
    </message>
    <message>
        <source>QRS Reclassicication</source>
        <translation>Переклассификация QRS</translation>
    </message>
    <message>
        <source>ECG analysis fast FUZZY %s %s - %02d%02d%02d</source>
        <translation>Анализ ЭКГ быстрый FUZZY %s %s - %02d%02d%02d</translation>
    </message>
    <message>
        <source>Please wait !</source>
        <translation>Подождите !</translation>
    </message>
    <message>
        <source>%d ECG segment could not be decoded</source>
        <translation>Не удалось декодировать сегментов ЭКГ: %d</translation>
    </message>
    <message>
        <source>%d ECG segments could not be decoded</source>
        <translation>Не удалось декодировать сегментов ЭКГ: %d</translation>
    </message>
</context>
<context>
    <name>hookup</name>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Born date: %02d.%02d.%04d.</source>
        <translation>Дата рождения: %02d.%02d.%04d.</translation>
    </message>
    <message>
        <source>Invalid data !</source>
        <translation>Неверные данные !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>You must give a patient name !</source>
        <translation>Необходимо ввести имя пациента !</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>The day must be in range 1...31!</source>
        <translation>День должен быть в пределах 1...31!</translation>
    </message>
    <message>
        <source>The month must be in range 1...12!</source>
        <translation>Месяц должен быть в пределах 1...12!</translation>
    </message>
    <message>
        <source>The year must be greater than 1800!</source>
        <translation>Год должен быть больше 1800!</translation>
    </message>
    <message>
        <source>Unable to open serial port !
other program uses it.</source>
        <translation>Невозможно открыть последовательный порт !
его использует другая программа.</translation>
    </message>
    <message>
        <source>IRDA Communication Modul not found !</source>
        <translation>Модуль связи IRDA не найден !</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source> ECG quality is right ?</source>
        <translation> Качество ЭКГ хорошее ?</translation>
    </message>
    <message>
        <source>Date: %02d.%02d.%d.</source>
        <translation>Дата: %02d.%02d.%d.</translation>
    </message>
    <message>
        <source>Time: %02d:%02d:%02d</source>
        <translation>Время: %02d:%02d:%02d</translation>
    </message>
    <message>
        <source> Recorder is not empty.</source>
        <translation> Регистратор не пуст.</translation>
    </message>
    <message>
        <source> Recording is started.</source>
        <translation> Запись начата.</translation>
    </message>
    <message>
        <source>Communication error!</source>
        <translation>Ошибка связи!</translation>
    </message>
    <message>
        <source>Lead off error!</source>
        <translation>Ошибка электродов!</translation>
    </message>
    <message>
        <source>Battery error!</source>
        <translation>Ошибка батареи!</translation>
    </message>
    <message>
        <source>Recorder is not empty!</source>
        <translation>Регистратор не пуст!</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Инициализация...</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>СИСТЕМА VIROVU ПОЛНОЙ ЗАПИСИ ЭКГ </translation>
    </message>
    <message>
        <source>%d mm/mV</source>
        <translation>%d мм/мВ</translation>
    </message>
    <message>
        <source>%.1f mm/s</source>
        <translation>%.1f мм/с</translation>
    </message>
    <message>
        <source>%d b/min</source>
        <translation>%d уд/мин</translation>
    </message>
    <message>
        <source>Patient identification</source>
        <translation>Данные пациента</translation>
    </message>
    <message>
        <source>Born date (day, month, year):</source>
        <translation>Дата рождения (день, месяц, год):</translation>
    </message>
    <message>
        <source>Height (cm):</source>
        <translation>Рост (см):</translation>
    </message>
    <message>
        <source>Weight (kg):</source>
        <translation>Вес (кг):</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Мужской</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Женский</translation>
    </message>
    <message>
        <source>ID number: </source>
        <translation>Номер ID: </translation>
    </message>
    <message>
        <source>What to do?</source>
        <translation>Что делать?</translation>
    </message>
    <message>
        <source>Clean the skin surface carefully!</source>
        <translation>Тщательно очистите поверхность кожи!</translation>
    </message>
    <message>
        <source>Use good quality ECG electrodes only!</source>
        <translation>Используйте только качественные ЭКГ-электроды!</translation>
    </message>
    <message>
        <source>Check the colours and the positions!</source>
        <translation>Проверьте цвета и положения!</translation>
    </message>
    <message>
        <source>Fasten the ECG electrodes carefully!</source>
        <translation>Тщательно закрепите ЭКГ-электроды!</translation>
    </message>
    <message>
        <source>The recorder still holds a recording. Starting a new recording erases it for good.
Read it into the workstation first (Read) unless it is stored already.

Erase it and start the new recording?</source>
        <translation>В регистраторе ещё есть запись. Новая запись сотрёт её навсегда.
Сначала считайте её на рабочую станцию (Считать), если она ещё не сохранена.

Стереть её и начать новую запись?</translation>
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
    <message>
        <source>The serial line to the infrared adapter was lost.
Nothing was downloaded.
Check the adapter&apos;s cable and read the recorder again.</source>
        <translation>Потеряна последовательная связь с ИК-адаптером.
Ничего не загружено.
Проверьте кабель адаптера и считайте регистратор ещё раз.</translation>
    </message>
    <message>
        <source>The recorder stopped answering.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Регистратор перестал отвечать.
Ничего не загружено.
Положите регистратор перед ИК-адаптером и считайте его ещё раз.</translation>
    </message>
    <message>
        <source>Too many answers of the recorder were corrupted.
Nothing was downloaded.
Place the recorder closer to the infrared adapter and read it again.</source>
        <translation>Слишком много ответов регистратора искажено.
Ничего не загружено.
Положите регистратор ближе к ИК-адаптеру и считайте его ещё раз.</translation>
    </message>
    <message>
        <source>The download took far longer than the line allows and was stopped.
Nothing was downloaded.
Read the recorder again.</source>
        <translation>Загрузка длилась намного дольше, чем допускает линия, и была остановлена.
Ничего не загружено.
Считайте регистратор ещё раз.</translation>
    </message>
    <message>
        <source>The recorder did not answer.
Nothing was downloaded.
Place the recorder in front of the infrared adapter and read it again.</source>
        <translation>Регистратор не ответил.
Ничего не загружено.
Положите регистратор перед ИК-адаптером и считайте его ещё раз.</translation>
    </message>
    <message>
        <source>The recorder did not confirm the end of the download.
Nothing was kept.
Read the recorder again.</source>
        <translation>Регистратор не подтвердил окончание загрузки.
Ничего не сохранено.
Считайте регистратор ещё раз.</translation>
    </message>
    <message>
        <source>The recording is larger than the memory size the recorder reports.
Nothing was downloaded.</source>
        <translation>Запись больше объёма памяти, который сообщает регистратор.
Ничего не загружено.</translation>
    </message>
    <message>
        <source>The file name is longer than 300 characters.
Nothing was downloaded.</source>
        <translation>Имя файла длиннее 300 символов.
Ничего не загружено.</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Patient: %s</source>
        <translation>Пациент: %s</translation>
    </message>
    <message>
        <source>Ampl.: %d mm/mV   </source>
        <translation>Ампл.: %d мм/мВ   </translation>
    </message>
    <message>
        <source>Speed: 12.5 mm/s</source>
        <translation>Скорость: 12,5 мм/с</translation>
    </message>
    <message>
        <source>Speed: 25 mm/s</source>
        <translation>Скорость: 25 мм/с</translation>
    </message>
    <message>
        <source>Speed: 50 mm/s</source>
        <translation>Скорость: 50 мм/с</translation>
    </message>
    <message>
        <source>Do you realy want to print?</source>
        <translation>Действительно напечатать?</translation>
    </message>
    <message>
        <source>Virovu ECG report.</source>
        <translation>Отчёт ЭКГ Virovu.</translation>
    </message>
    <message>
        <source>Cannot initialize printer.</source>
        <translation>Не удаётся инициализировать принтер.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</source>
        <translation>Комплексы НОРМ. / ЖЭС / НЖЭС: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)</translation>
    </message>
    <message>
        <source>Patient: </source>
        <translation>Пациент: </translation>
    </message>
    <message>
        <source>Please</source>
        <translation>Пожалуйста,</translation>
    </message>
    <message>
        <source>Wait!</source>
        <translation>подождите!</translation>
    </message>
    <message>
        <source>ECG VIROVU REPORT</source>
        <translation>ОТЧЁТ ЭКГ VIROVU</translation>
    </message>
    <message>
        <source>Full disclosure</source>
        <translation>Полная запись</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE</source>
        <translation>ПОЛНАЯ ЗАПИСЬ</translation>
    </message>
    <message>
        <source>FULL DISCLOSURE ECG VIROVU SYSTEM </source>
        <translation>СИСТЕМА VIROVU ПОЛНОЙ ЗАПИСИ ЭКГ </translation>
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
        <translation>Ch1: %.2f мВ</translation>
    </message>
    <message>
        <source>Ch2: %.2f mV</source>
        <translation>Ch2: %.2f мВ</translation>
    </message>
    <message>
        <source>b/min</source>
        <translation>уд/мин</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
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
        <translation>Форма QRS %d / %d</translation>
    </message>
    <message>
        <source>Ventricular Beat</source>
        <translation>Желудочковая экстрасистола</translation>
    </message>
    <message>
        <source>Ventricular Couplet</source>
        <translation>Желудочковый куплет</translation>
    </message>
    <message>
        <source>Ventricular Run</source>
        <translation>Желудочковая пробежка</translation>
    </message>
    <message>
        <source>Ventricular Bigeminy</source>
        <translation>Желудочковая бигеминия</translation>
    </message>
    <message>
        <source>Ventricular Tachycardia</source>
        <translation>Желудочковая тахикардия</translation>
    </message>
    <message>
        <source>Supraventricular Beat</source>
        <translation>Наджелудочковая экстрасистола</translation>
    </message>
    <message>
        <source>Supraventricular Couplet</source>
        <translation>Наджелудочковый куплет</translation>
    </message>
    <message>
        <source>Supraventricular Run</source>
        <translation>Наджелудочковая пробежка</translation>
    </message>
    <message>
        <source>Supraventricular Tachycardia</source>
        <translation>Наджелудочковая тахикардия</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Heart Rate Minimum</source>
        <translation>Минимальная ЧСС</translation>
    </message>
    <message>
        <source>Heart Rate Maximum</source>
        <translation>Максимальная ЧСС</translation>
    </message>
    <message>
        <source>ST minimum</source>
        <translation>ST минимум</translation>
    </message>
    <message>
        <source>ST maximum</source>
        <translation>ST максимум</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>Ручные события</translation>
    </message>
    <message>
        <source>Artefact</source>
        <translation>Артефакт</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Электрод отключён</translation>
    </message>
    <message>
        <source>To printer</source>
        <translation>На печать</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Все события</translation>
    </message>
    <message>
        <source>30 s</source>
        <translation>30 с</translation>
    </message>
    <message>
        <source>60 s</source>
        <translation>60 с</translation>
    </message>
    <message>
        <source>CH1+2</source>
        <translation>CH1+2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Ампл</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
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
        <translation>Фон</translation>
    </message>
    <message>
        <source>HR trend</source>
        <translation>Тренд ЧСС</translation>
    </message>
    <message>
        <source>Ectopic event</source>
        <translation>Эктопическое событие</translation>
    </message>
    <message>
        <source>ST left</source>
        <translation>ST слева</translation>
    </message>
    <message>
        <source>ST right</source>
        <translation>ST справа</translation>
    </message>
    <message>
        <source>Average ECG CH1</source>
        <translation>Усреднённая ЭКГ CH1</translation>
    </message>
    <message>
        <source>Average ECG CH2</source>
        <translation>Усреднённая ЭКГ CH2</translation>
    </message>
    <message>
        <source>Average ECG, current</source>
        <translation>Усреднённая ЭКГ, текущая</translation>
    </message>
    <message>
        <source>Isoelectric and J marks</source>
        <translation>Метки изолинии и J</translation>
    </message>
    <message>
        <source>Ectopic ECG CH1</source>
        <translation>Эктопическая ЭКГ CH1</translation>
    </message>
    <message>
        <source>Ectopic ECG CH2</source>
        <translation>Эктопическая ЭКГ CH2</translation>
    </message>
    <message>
        <source>Selected beat CH1</source>
        <translation>Выбранный комплекс CH1</translation>
    </message>
    <message>
        <source>Selected beat CH2</source>
        <translation>Выбранный комплекс CH2</translation>
    </message>
    <message>
        <source>RR variability</source>
        <translation>Вариабельность RR</translation>
    </message>
    <message>
        <source>RR variability, second</source>
        <translation>Вариабельность RR, вторая</translation>
    </message>
    <message>
        <source>Lead off</source>
        <translation>Электрод отключён</translation>
    </message>
    <message>
        <source>Battery 1</source>
        <translation>Батарея 1</translation>
    </message>
    <message>
        <source>Battery 2</source>
        <translation>Батарея 2</translation>
    </message>
    <message>
        <source>Table text</source>
        <translation>Текст таблицы</translation>
    </message>
    <message>
        <source>Table lines</source>
        <translation>Линии таблицы</translation>
    </message>
    <message>
        <source>Table, marked hour</source>
        <translation>Таблица, отмеченный час</translation>
    </message>
    <message>
        <source>Table, fourth</source>
        <translation>Таблица, четвёртый</translation>
    </message>
    <message>
        <source>Cursor line</source>
        <translation>Линия курсора</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелёный:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Си&amp;ний:</translation>
    </message>
    <message>
        <source>C&amp;hoose...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Цветовая схема</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Пользовательская</translation>
    </message>
    <message>
        <source>Default&amp;%1</source>
        <translation>Стандарт&amp;%1</translation>
    </message>
</context>
<context>
    <name>virovu::HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Вперёд</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found.</source>
        <translation>«%1» не найдено.</translation>
    </message>
    <message>
        <source>File not found &quot;%1&quot; !</source>
        <translation>Файл не найден «%1» !</translation>
    </message>
</context>
<context>
    <name>virovu::OptionDialog</name>
    <message>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <source>Play speed (delay per step, ms)</source>
        <translation>Скорость просмотра (задержка на шаг, мс)</translation>
    </message>
    <message>
        <source>&amp;Ectopic ECG:</source>
        <translation>&amp;Эктопическая ЭКГ:</translation>
    </message>
    <message>
        <source>&amp;Average ECG:</source>
        <translation>&amp;Усреднённая ЭКГ:</translation>
    </message>
</context>
<context>
    <name>virovu::ParametersDialog</name>
    <message>
        <source>&amp;J point (ms):</source>
        <translation>Точка &amp;J (мс):</translation>
    </message>
    <message>
        <source>&amp;Tachycardia limit (beat/min):</source>
        <translation>Порог &amp;тахикардии (уд/мин):</translation>
    </message>
    <message>
        <source>&amp;Pause limit (ms):</source>
        <translation>Порог па&amp;узы (мс):</translation>
    </message>
    <message>
        <source>S&amp;VE limit (%):</source>
        <translation>Порог Н&amp;ЖЭС (%):</translation>
    </message>
    <message>
        <source>ST &amp;elevation limit (mV):</source>
        <translation>Порог &amp;подъёма ST (мВ):</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>F&amp;ixed</source>
        <translation>&amp;Фиксированный</translation>
    </message>
    <message>
        <source>&amp;Adaptive</source>
        <translation>&amp;Адаптивный</translation>
    </message>
    <message>
        <source>Stored strips per event kind</source>
        <translation>Сохраняемые полоски по видам событий</translation>
    </message>
    <message>
        <source>Ventricular</source>
        <translation>Желудочковые</translation>
    </message>
    <message>
        <source>Supraventricular</source>
        <translation>Наджелудочковые</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничения</translation>
    </message>
    <message>
        <source>ST dep&amp;ression limit (mV):</source>
        <translation>Порог &amp;депрессии ST (мВ):</translation>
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
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>По у&amp;молчанию</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
</TS>
