#pragma once
// The database statistics of the D&Base dialogs: per data type the size of
// the stored recordings in MByte and their number, the totals, the free space.
#include <database/database.h>

#include <QGroupBox>

#include <cstdint>
#include <optional>

class QLabel;

namespace virovu {

class StatisticsBox : public QGroupBox {
  public:
    explicit StatisticsBox(QWidget* parent = nullptr);
    void show_statistics(const db::Statistics& s, std::optional<std::uint64_t> free_bytes);
    QString text_of_row(int row) const; // 0..2 the types, 3 the total

  private:
    QLabel* size_[4] = {};
    QLabel* count_[4] = {};
    QLabel* free_ = nullptr;
};

} // namespace virovu
