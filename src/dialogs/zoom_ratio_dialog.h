// RatioDialog, the "拡大縮小２" dialog: the selection (or the whole figure) scaled by
// percentages about a centre, with a preview that can be tried again before OK or Cancel.
#pragma once

#include "dialogs/modal_runner.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// What the fields hold once they are read: the factors (1 = unchanged, negative mirrors) and
// the centre in displayed coordinates (tenths of a unit from the picture's origin).
struct RatioValues {
    double xRatio = 1;
    double yRatio = 1;
    double centerX = 0;
    double centerY = 0;
    friend bool operator==(const RatioValues&, const RatioValues&) = default;
};

// The centre fields take what the picture can hold; the percentages stop where a scaled
// coordinate could no longer be stored.
inline constexpr double MaxCenterCoordinate = 30000;
inline constexpr double MaxRatioPercent = 10000;

class RatioDialog : public QDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit RatioDialog(int language, QWidget* parent = nullptr);

    // Told the values each time PreView is pressed with readable fields.
    using Preview = std::function<void(const RatioValues&)>;

    // Opens with both percentages at 100, the centre at (centerX, centerY) shown with one
    // decimal, and the x percentage focused. The values OK took, or nothing on Cancel, Esc or
    // the title bar. A field that cannot be read stops OK and PreView and takes the focus.
    std::optional<RatioValues> edit(double centerX, double centerY, const Preview& preview);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Event handlers, named after the control and the event.
    void formShow();
    void okButtonClick();
    void previewButtonClick();
    // The fields read in order; the first that cannot be read takes the focus.
    std::optional<RatioValues> readFields();

    // Controls, by the names the handlers use.
    QLabel *xPercentLabel, *yPercentLabel, *centerLabel;
    QLineEdit *xPercentEdit, *yPercentEdit, *centerXEdit, *centerYEdit;
    QPushButton *okButton, *previewButton, *cancelButton;

    int language;
    Preview preview_;
    std::optional<RatioValues> result_;
    QString caption(const char* japanese, const char* english) const;
};
