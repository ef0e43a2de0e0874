#pragma once
// The progress window shown while the installation steps run: the current action and a
// gauge of the files copied. The user cannot close it.
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TGauge;
struct SetupState;

class TfrmProgress : public QWidget {
public:
    explicit TfrmProgress(SetupState& state, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QFrame* Panel1;
    QLabel* labAction;
    QLabel* Label4;
    QFrame* Panel2;
    TGauge* TotalGauge;
    QPushButton* BitBtn1;  // hidden and disabled: nothing in the installer shows it

    // Asks whether to abandon the installation; Yes sets cancel_install.
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    SetupState& state_;
};
