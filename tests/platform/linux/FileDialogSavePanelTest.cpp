#include "platform/linux/FileDialogSavePanel.h"

#include "platform/QtRunLoop.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The real dialog, offscreen, answered as a person would: a name typed into its name field, the
// Save button, and the buttons of any question that comes.
class FileDialogSavePanelTest : public testing::Test
{
protected:
    FileDialogSavePanelTest()
    {
        QFile existing(folder.filePath(QStringLiteral("Weekly.Backup.scpt")));
        existing.open(QIODevice::WriteOnly);
        existing.write("log \"old\"");
    }

    // Each step acts on the modal window in front when it comes: a name typed into the dialog and
    // its Save pressed, or a question's button by its text.
    std::optional<QString> run(std::deque<QString> steps)
    {
        SavePanelSetup setup;
        setup.title = QStringLiteral("Save Script");
        setup.directory = folder.path();
        setup.nameFieldStringValue = QStringLiteral("Untitled");
        setup.allowedFileTypes = { QStringLiteral("scpt"), QStringLiteral("bash"), QStringLiteral("sh") };
        QWidget* handled = nullptr;
        auto responder = runLoop.repeating(0.01, [&] {
            QWidget* front = QApplication::activeModalWidget();
            if (!front || front == handled || steps.empty())
                return;
            const QString step = steps.front();
            if (auto* box = qobject_cast<QMessageBox*>(front)) {
                questions << box->text();
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == step) {
                        steps.pop_front();
                        handled = nullptr;
                        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
                        return;
                    }
                }
            } else if (auto* dialog = qobject_cast<QFileDialog*>(front)) {
                steps.pop_front();
                if (step.isEmpty()) {
                    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                    return;
                }
                dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(step);
                handled = dialog; // until a question has come and gone
                // Later: the click opens the question's own loop, in which this timer must fire again.
                QMetaObject::invokeMethod(
                    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save),
                    &QAbstractButton::click, Qt::QueuedConnection);
            }
        });
        return panel.runModal(setup);
    }

    QTemporaryDir folder;
    QtRunLoop runLoop;
    FileDialogSavePanel panel;
    QStringList questions;
};

TEST_F(FileDialogSavePanelTest, ANameWithADotIsAskedAboutUnderItsFinalName)
{
    // "No" keeps the panel open, and the existing file as it was.
    EXPECT_EQ(run({ QStringLiteral("Weekly.Backup"), QStringLiteral("Cancel"), QString() }), std::nullopt);
    EXPECT_THAT(questions, ElementsAre("“Weekly.Backup.scpt” already exists. Do you want to replace it?"));

    questions.clear();
    EXPECT_EQ(run({ QStringLiteral("Weekly.Backup"), QStringLiteral("Replace") }),
        folder.filePath(QStringLiteral("Weekly.Backup.scpt")));
    EXPECT_EQ(questions.size(), 1);

    // A name that nothing has yet is taken without a question.
    questions.clear();
    EXPECT_EQ(
        run({ QStringLiteral("Monthly.Backup") }), folder.filePath(QStringLiteral("Monthly.Backup.scpt")));
    EXPECT_EQ(run({ QStringLiteral("tidy.sh") }), folder.filePath(QStringLiteral("tidy.sh")));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(FileDialogSavePanelTest, ABundleOfTheFinalNameIsAskedAboutAndNotEntered)
{
    QDir(folder.path()).mkpath(QStringLiteral("Deploy.scpt"));
    EXPECT_EQ(run({ QStringLiteral("Deploy"), QStringLiteral("Replace") }),
        folder.filePath(QStringLiteral("Deploy.scpt")));
    EXPECT_EQ(questions.size(), 1);
}

} // namespace
