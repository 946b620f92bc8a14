// The program's real message boxes and file dialogs, run under LANG=C: Qt's
// own texts in Japanese, the fixed captions of the messages, a caption per
// file dialog saying what it is for, and the folder it starts in.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ui/app/translations.h"
#include "ui/common/qt_prompt.h"
#include "window_fixture.h"

using namespace rowsmith;
using namespace rowsmith::testing;

namespace {

// Runs `inspect` on the modal dialog once it is up; `inspect` must close it.
void WhenModalIsUp(std::function<void(QWidget*)> inspect) {
  // The timer has no parent and is started before the prompt call, so its 10 ms polls run while
  // that call waits for its dialog; it deletes itself once it has found one.
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
    QWidget* modal = QApplication::activeModalWidget();
    // Until a visible modal widget exists, the tick does nothing and the timer keeps polling.
    if (!modal || !modal->isVisible()) return;
    // Stopping before `inspect` means the dialog is inspected only once, even if `inspect` lets
    // events run; deleteLater is needed because this runs inside the timer's own slot.
    timer->stop();
    timer->deleteLater();
    inspect(modal);
  });
  timer->start();
}

// Returns the button-box button whose role is AcceptRole, or nullptr when there is none or it is
// not a QPushButton.
QPushButton* AcceptButton(QFileDialog* dialog) {
  for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
    if (dialog->findChild<QDialogButtonBox*>()->buttonRole(button) ==
        QDialogButtonBox::AcceptRole) {
      return qobject_cast<QPushButton*>(button);
    }
  }
  return nullptr;
}

}  // namespace

class PromptTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void QuestionsKeepTheirTextsWithJapaneseButtons();
  void ADetailIsTheInformativeText();
  void FileDialogsSayWhatTheyAreForInJapanese_data();
  void FileDialogsSayWhatTheyAreForInJapanese();
};

void PromptTest::initTestCase() {
  // With the system locale at C, Japanese button texts can come only from the translations
  // installed next.
  QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
  QVERIFY(InstallJapaneseQtTranslations(*QCoreApplication::instance()));
}

void PromptTest::QuestionsKeepTheirTextsWithJapaneseButtons() {
  QWidget owner;
  QtPrompt prompt(&owner);
  QString caption, text, yes, no;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The lambda writes into the locals by reference; it runs before AskYesNo returns, because
  // clicking No is what ends the box.
  WhenModalIsUp([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    caption = box->windowTitle();
    text = box->text();
    icon = box->icon();
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    // Clicking No closes the box, so AskYesNo must return false.
    box->button(QMessageBox::No)->click();
  });
  QVERIFY(!prompt.AskYesNo("上書きしますか？"));
  QCOMPARE(caption, QStringLiteral("ROWSMITH"));
  QCOMPARE(text, U("上書きしますか？"));
  QCOMPARE(icon, QMessageBox::Question);
  QVERIFY2(yes.contains(U("はい")), qPrintable(yes));
  QVERIFY2(no.contains(U("いいえ")), qPrintable(no));
}

// The fixed text stays as it is; the path and the reason go under it, as plain text.
void PromptTest::ADetailIsTheInformativeText() {
  QWidget owner;
  QtPrompt prompt(&owner);
  QString text, detail;
  // The starting values differ from the expected PlainText and Critical, so the checks prove the
  // box set them.
  Qt::TextFormat format = Qt::RichText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenModalIsUp([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box);
    text = box->text();
    detail = box->informativeText();
    format = box->textFormat();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
  });
  prompt.ShowDetailedMessage("ファイルへの書き込みエラーです。", MessageIcon::Error,
                             "/tmp/<a>&b.csv: No space left on device");
  QCOMPARE(text, U("ファイルへの書き込みエラーです。"));
  QCOMPARE(detail, U("/tmp/<a>&b.csv: No space left on device"));
  QCOMPARE(format, Qt::PlainText);
  QCOMPARE(icon, QMessageBox::Critical);
}

void PromptTest::FileDialogsSayWhatTheyAreForInJapanese_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("acceptWord");
  QTest::newRow("save settings") << true << U("設定内容の保存") << U("保存");
  QTest::newRow("open settings") << false << U("設定内容を開く") << U("開く");
}

void PromptTest::FileDialogsSayWhatTheyAreForInJapanese() {
  QFETCH(bool, save);
  QFETCH(QString, caption);
  QFETCH(QString, acceptWord);
  // A fresh temporary folder cannot be the dialog's default, so the directory check shows
  // startFolder was used.
  QTemporaryDir folder;
  FileDialogSpec spec;
  spec.kind = save ? FileDialogSpec::Kind::Save : FileDialogSpec::Kind::Open;
  spec.caption = caption.toStdString();
  spec.startFolder = folder.path().toStdString();
  spec.defaultName = "ROWSMITH.ini";

  QWidget owner;
  QtPrompt prompt(&owner);
  QString shownCaption, accept, directory;
  WhenModalIsUp([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    shownCaption = dialog->windowTitle();
    directory = dialog->directory().absolutePath();
    // If no accept button is found, `accept` stays empty and the contains check fails.
    if (QPushButton* button = AcceptButton(dialog)) accept = button->text();
    // Rejecting cancels the dialog, so ChooseFile returns false.
    dialog->reject();
  });
  QVERIFY(!prompt.ChooseFile(spec));
  QCOMPARE(shownCaption, caption);
  QVERIFY2(accept.contains(acceptWord), qPrintable(accept));
  // Both sides go through QDir::absolutePath, so they are compared in the same form.
  QCOMPARE(directory, QDir(folder.path()).absolutePath());
}

QTEST_MAIN(PromptTest)
#include "prompt_test.moc"
