#pragma once
// The destination dialog: the user names the directory to install into, and the dialog
// makes it (one level) before it ends with the OK result.
#include <QDialog>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDirSelect : public QDialog {
    Q_OBJECT
public:
    // mediumDir: where setup.lst is read for DefaultDir each time the dialog is shown.
    explicit TfrmDirSelect(std::string mediumDir, QWidget* parent = nullptr);

    // The destination as typed, for messages; and as a full Linux path ("\" read as "/",
    // a relative one taken from the medium's directory).
    std::string DestinationText() const;
    std::string DestinationPath() const;

    QLabel* Label1;
    QGroupBox* GroupBox1;
    QLineEdit* edtDestDir;
    QPushButton* btnOK;
    QPushButton* btnCancel;

public slots:
    // Cancel, Esc and the window's close all end the dialog the way btnCancel does.
    void reject() override;

signals:
    // btnCancel was pressed: the installer's main window closes on it.
    void cancelPressed();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void btnOKClick();
    void KeepOpen();

    std::string mediumDir_;
};
