#pragma once
// The about box: the about picture on a small dialog.
#include <QDialog>

class TVyxBmp;

class TAboutZNT : public QDialog {
    Q_OBJECT
public:
    TAboutZNT();
    TVyxBmp* VyxBmp1 = nullptr;
};

extern TAboutZNT* AboutZNT;
