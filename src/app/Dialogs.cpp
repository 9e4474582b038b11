#include "app/Dialogs.h"

#include <QColorDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

class QtDialogs : public Dialogs {
public:
    void about(QWidget* parent, const QString& title, const QString& text) override
    {
        QMessageBox::about(parent, title, text);
    }

    bool warningOkCancel(QWidget* parent, const QString& title, const QString& text) override
    {
        return QMessageBox::warning(parent, title, text, QMessageBox::Ok | QMessageBox::Cancel)
            == QMessageBox::Ok;
    }

    QColor getColor(const QColor& initial) override { return QColorDialog::getColor(initial); }

    std::optional<QString> getText(QWidget* parent, const QString& title,
                                   const QString& label) override
    {
        bool ok = false;
        const QString text
            = QInputDialog::getText(parent, title, label, QLineEdit::Normal, QString(), &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }
};

QtDialogs& qtDialogs()
{
    static QtDialogs dialogs;
    return dialogs;
}

Dialogs* installed = nullptr;

} // namespace

Dialogs& Dialogs::current()
{
    return installed ? *installed : static_cast<Dialogs&>(qtDialogs());
}

void Dialogs::install(Dialogs* dialogs)
{
    installed = dialogs;
}
