// The unit of a screen's declaration: something that can build its widget into a form.
#pragma once

#include "platform/forms/handlers.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;

namespace ksw::forms {

class Form;

/// A cheap handle; copies share their settings. Whatever its handlers refer to must outlive the form.
class Item {
public:
    /// Nothing: an empty place in a line or a matrix.
    Item() = default;
    /// A plain caption.
    Item(const char* caption);
    Item(const QString& caption);

    explicit operator bool() const { return settings_ != nullptr; }
    /// The text of a plain caption; empty for anything else.
    QString caption() const;
    int stretch_factor() const;
    QWidget* build(Form& form) const;

protected:
    using Builder = std::function<QWidget*(Form&)>;
    struct Settings {
        Builder make;
        QString caption, name, tip, accessible_name;
        Condition enabled, visible;
        int stretch = 0;
    };

    explicit Item(Builder make);

    std::shared_ptr<Settings> settings_;
};

using Page = Item;
using Items = std::vector<Item>;

/// The settings that every kind of item has, each returning the item so that they chain.
template <class Self>
class Declared : public Item {
public:
    /// The object name.
    Self& named(QString name) { return settings_->name = std::move(name), self(); }
    Self& tip(QString text) { return settings_->tip = std::move(text), self(); }
    /// The accessible name, where no caption stands before the item.
    Self& called(QString name) { return settings_->accessible_name = std::move(name), self(); }
    Self& enabled_when(Condition condition) { return settings_->enabled = std::move(condition), self(); }
    Self& visible_when(Condition condition) { return settings_->visible = std::move(condition), self(); }
    /// Takes that share of the spare room in its column or line.
    Self& stretch(int share = 1) { return settings_->stretch = share, self(); }

protected:
    explicit Declared(Builder make) : Item(std::move(make)) {}

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// An item with settings of its own, which `Options` holds and `build_widget(form, options)` reads.
template <class Self, class Options>
class Configured : public Declared<Self> {
protected:
    using BuildWidget = QWidget* (*)(Form&, const Options&);

    Configured(Options options, BuildWidget build_widget)
        : Configured(std::make_shared<Options>(std::move(options)), build_widget) {}

    template <class Member, class Value>
    Self& with(Member Options::*member, Value&& value) {
        (*options_).*member = std::forward<Value>(value);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<Options> options_;

private:
    Configured(std::shared_ptr<Options> options, BuildWidget build_widget)
        : Declared<Self>([options, build_widget](Form& form) { return build_widget(form, *options); }),
          options_(options) {}
};

/// An item with only the common settings.
class Element : public Declared<Element> {
public:
    explicit Element(Builder make) : Declared(std::move(make)) {}
};

/// A widget that the kit has no word for. If it takes the focus, it joins the tab order. Its signals must
/// reach screen code through `Ui::run`.
Element custom(std::function<QWidget*(Form&)> make);

} // namespace ksw::forms
