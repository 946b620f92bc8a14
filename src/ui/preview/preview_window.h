#pragma once
// The preview window: the first records of the current set-up as a run would
// write them, in a table that follows the set-up. Non-modal; the records are
// made on a pool thread, and a refresh starts at most every kRefreshInterval,
// so typing in the main window never waits for them.
#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "model/setup.h"
#include "ui/preview/preview_table.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace rowsmith {

class PreviewLineDelegate;
class PreviewModel;
class PreviewRuler;

class PreviewWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultRecords = 100;
  static constexpr int kRefreshInterval = 100;  // milliseconds

  // `currentSetup` tells what a run started now would get.
  PreviewWindow(std::function<Setup()> currentSetup, QWidget* owner);
  ~PreviewWindow() override;

  // The set-up has changed: refresh soon, if shown.
  void OnSetupChanged();

  QSpinBox* CountBox() const { return count_; }
  QTableView* TableView() const { return view_; }
  QLabel* StatusLabel() const { return status_; }
  QPushButton* CopyButton() const { return copy_; }
  const PreviewTable& Shown() const;

 signals:
  // A refreshed table is shown (for tests and measurements).
  void Refreshed();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildWindow();
  void RequestRefresh();
  void StartRefresh();
  void OnRecordsMade();
  void Show(std::shared_ptr<const PreviewTable> table);
  void SizeColumns(const PreviewTable& table);
  void CopyShown() const;

  std::function<Setup()> currentSetup_;
  QSpinBox* count_ = nullptr;
  QLabel* status_ = nullptr;
  QTableView* view_ = nullptr;
  PreviewModel* model_ = nullptr;
  PreviewRuler* ruler_ = nullptr;
  PreviewLineDelegate* lineDelegate_ = nullptr;  // the record column of text layouts
  QPushButton* copy_ = nullptr;
  QTimer throttle_;
  QFutureWatcher<std::shared_ptr<const PreviewTable>> making_;
  bool stale_ = false;  // the set-up changed since the records in the making were asked for
};

}  // namespace rowsmith
