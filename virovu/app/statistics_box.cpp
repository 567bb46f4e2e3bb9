#include "statistics_box.h"

#include <platform/language_files.h>
#include <QGridLayout>
#include <QLabel>

namespace virovu {

StatisticsBox::StatisticsBox(QWidget* parent) : QGroupBox(plat::qt::tx(UI_TEXT("Virovu", "Statistics")), parent) {
    setObjectName("statistics");
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "MByte"))), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Recordings"))), 0, 2, Qt::AlignRight);
    const char* rows[] = {"Temporary", "Pre-evaluated", "Evaluated", "Total"};
    for (int r = 0; r < 4; ++r) {
        grid->addWidget(new QLabel(rows[r]), r + 1, 0);
        size_[r] = new QLabel(this);
        count_[r] = new QLabel(this);
        grid->addWidget(size_[r], r + 1, 1, Qt::AlignRight);
        grid->addWidget(count_[r], r + 1, 2, Qt::AlignRight);
    }
    free_ = new QLabel(this);
    grid->addWidget(free_, 5, 0, 1, 3);
}

void StatisticsBox::show_statistics(const db::Statistics& s,
                                    std::optional<std::uint64_t> free_bytes) {
    for (int r = 0; r < 3; ++r) {
        size_[r]->setText(
            QString::fromStdString(db::format_mbyte(s.bytes[static_cast<std::size_t>(r)])));
        count_[r]->setText(QString::number(s.count[static_cast<std::size_t>(r)]));
    }
    size_[3]->setText(QString::fromStdString(db::format_mbyte(s.total_bytes())));
    count_[3]->setText(QString::number(s.total_count()));
    free_->setText(free_bytes ? "Free space on the drive: " +
                                    QString::fromStdString(db::format_mbyte(*free_bytes)) + " MByte"
                              : QString("Free space on the drive: unknown"));
}

QString StatisticsBox::text_of_row(int row) const {
    return size_[row]->text() + " " + count_[row]->text();
}

} // namespace virovu
