#pragma once
// A drop-down list of the 16 standard colours, each item drawn as a swatch and the colour's
// name. Item i is colour i of the standard table, an order callers rely on.
#include "platform/color.h"

#include <QComboBox>
#include <cstdint>
#include <functional>
#include <string>

class TCustomColorComboBox : public QComboBox {
    Q_OBJECT
public:
    // May change the number of colours, which comes in as 16.
    using TOnGetColorNumEvent = std::function<void(TCustomColorComboBox* sender, std::int16_t& num)>;
    // May change an item's colour and text.
    using TOnGetColorEvent = std::function<void(TCustomColorComboBox* sender, std::int16_t index,
                                                TColor& color, std::string& colorName)>;
    using TDrawItemEvent = std::function<void(TCustomColorComboBox* sender, int index,
                                              const QRect& rect, bool selected)>;

    explicit TCustomColorComboBox(QWidget* parent = nullptr);

    TColor SelectedColor() const { return selectedColor_; }
    // Selects the last item whose colour equals the given one after resolving system colours;
    // no item when none does.
    void SetSelectedColor(TColor color);

    // The swatch width; a negative stored width reads as 32, 0 draws no swatch.
    std::int16_t GetPictureWidth() const;
    void SetPictureWidth(std::int16_t width);

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);

    // Room for the swatch beside the longest name.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    virtual std::int16_t GetColorNum();
    virtual void GetColor(std::int16_t index, TColor& color, std::string& colorName);
    // Rebuilds the items and reselects the selected colour.
    virtual void FillColors();

    TOnGetColorNumEvent OnGetColorNum;
    TOnGetColorEvent OnGetColor;
    TDrawItemEvent OnDrawItem;

signals:
    // A selection by the user: Click first, then Change, both after SelectedColor holds the
    // new colour.
    void Click();
    void Change();

protected:
    // Paints one item into rect on a painter whose font, pen and brush are prepared.
    virtual void DrawItem(QPainter& painter, int index, const QRect& rect, bool selected);
    void paintEvent(QPaintEvent* event) override;

private:
    class ItemDelegate;
    friend class ItemDelegate;

    void UserSelected();
    void PaintPrepared(QPainter& painter, int index, const QRect& rect, bool selected);

    std::int16_t pictureWidth_ = 32;
    TColor selectedColor_ = clBlack;
    int itemHeight_ = 16;
};

// The control placed on forms.
class TColorComboBox : public TCustomColorComboBox {
    Q_OBJECT
public:
    using TCustomColorComboBox::TCustomColorComboBox;
};
