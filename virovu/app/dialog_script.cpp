/*
 * Plays the steps from HOLTER_DIALOG_ACTIONS on a dialog, pressing buttons, typing into fields and
 * saving pictures by control id.
 */
#include "dialog_script.h"

#include "scroll_field.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <cstdlib>

namespace virovu {

namespace {

// Typing emits textEdited by hand because setText alone does not emit it, and the dialogs'
// handlers listen to textEdited. An id that is not a number becomes 0.
void run_step(QDialog* dialog, const QString& step) {
    if (step.startsWith("grab=")) {
        dialog->grab().save(step.mid(5), "PNG");
        return;
    }
    const qsizetype eq = step.indexOf('=');
    const QString id = eq < 0 ? step : step.left(eq);
    const QString name = control_name(id.toInt());
    if (eq >= 0) {
        if (auto* edit = dialog->findChild<QLineEdit*>(name)) {
            edit->setFocus();
            edit->setText(step.mid(eq + 1));
            emit edit->textEdited(edit->text());
        }
    } else if (auto* button = dialog->findChild<QAbstractButton*>(name)) {
        button->click();
    }
}

} // namespace

void run_dialog_script(QDialog* dialog) {
    const char* script = std::getenv("HOLTER_DIALOG_ACTIONS");
    if (!script || !*script) return;
    const QStringList steps = QString::fromUtf8(script).split(';', Qt::SkipEmptyParts);
    QPointer<QDialog> guard(dialog);
    // The zero-delay timer runs the steps after exec has shown the dialog. The QPointer stops the
    // loop once a step has closed or destroyed it.
    QTimer::singleShot(0, dialog, [guard, steps] {
        for (const QString& step : steps) {
            if (!guard || !guard->isVisible()) return;
            run_step(guard, step.trimmed());
        }
        if (guard && guard->isVisible()) guard->reject();
    });
}

} // namespace virovu
