#pragma once
// The free-resources window: three pie gauges with the free System, GDI and User resources,
// refreshed every second, also while the window is hidden.
#include <QDialog>

class QTimer;
class TGauge;
class TPanel;

class TMemoryFrm : public QDialog {
    Q_OBJECT
public:
    TMemoryFrm();

    TPanel* Panel1 = nullptr;
    TGauge* Gauge1 = nullptr;
    TGauge* Gauge2 = nullptr;
    TGauge* Gauge3 = nullptr;
    QTimer* Timer1 = nullptr;

    void Timer1Timer();
    void UpdateGauges();
};

extern TMemoryFrm* MemoryFrm;
