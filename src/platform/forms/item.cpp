// Applying the common settings to whatever an item builds.
#include "platform/forms/item.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QLabel>

namespace ksw::forms {

Item::Item(Builder make) : settings_(std::make_shared<Settings>(Settings{.make = std::move(make)})) {}

Item::Item(const char* caption) : Item(QString::fromUtf8(caption)) {}

Item::Item(const QString& caption)
    : Item(Builder([caption](Form&) {
          auto* label = new QLabel;
          label->setTextFormat(Qt::PlainText);
          label->setText(caption);
          return label;
      })) {
    settings_->caption = caption;
}

QString Item::caption() const {
    return settings_ ? settings_->caption : QString();
}

int Item::stretch_factor() const {
    return settings_ ? settings_->stretch : 0;
}

QWidget* Item::build(Form& form) const {
    if (!settings_)
        return new QWidget;
    QWidget* widget = settings_->make(form);
    if (!settings_->name.isEmpty())
        widget->setObjectName(settings_->name);
    if (!settings_->tip.isEmpty())
        widget->setToolTip(settings_->tip);
    if (!settings_->accessible_name.isEmpty())
        widget->setAccessibleName(settings_->accessible_name);
    if (settings_->enabled)
        form.enable_when(*widget, settings_->enabled);
    if (settings_->visible)
        form.show_when(*widget, settings_->visible);
    return widget;
}

Element custom(std::function<QWidget*(Form&)> make) {
    return Element([make = std::move(make)](Form& form) {
        QWidget* widget = make(form);
        if (widget->focusPolicy() != Qt::NoFocus)
            new Control(form, *widget);
        return widget;
    });
}

} // namespace ksw::forms
