/*
 * Checks that a control keeps its properties when saved to a Qt Designer form and loaded again.
 * ExpectPropertiesSurviveAForm changes the properties of one control, writes it as XML with
 * SaveForm, reads that back with LoadForm and compares properties and pictures. A second,
 * untouched control supplies the start values, so that a property left at its default cannot pass
 * unnoticed. Published decides which properties are changed, saved and compared, always in the
 * same order.
 */
#include "forms.h"

#include <orv/gui/holder.h>

#include <gmock/gmock.h>

#include <QBuffer>
#include <QDebug>
#include <QMetaProperty>
#include <QUiLoader>
#include <QXmlStreamWriter>

#include "messages.h"
#include "picture.h"

namespace orv::test {
namespace {

// Starting at TControl's offset leaves out what QWidget and QObject declare. Properties of base
// classes come before those of derived ones, each class in the order of its declarations.
std::vector<QMetaProperty> Published(const TControl& control) {
    const QMetaObject& meta = *control.metaObject();
    std::vector<QMetaProperty> properties;
    for (int i = TControl::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i) {
        properties.push_back(meta.property(i));
    }
    return properties;
}

// Also closes the element that the caller has opened, so a caller must not end it again.
void WriteFields(QXmlStreamWriter& xml, std::initializer_list<std::pair<const char*, QVariant>> fields) {
    for (const auto& [name, value] : fields) xml.writeTextElement(name, value.toString());
    xml.writeEndElement();
}

void WriteEnum(QXmlStreamWriter& xml, const QMetaEnum& type, int value) {
    QByteArrayList keys =
        type.isFlag() ? type.valueToKeys(value).split('|') : QByteArrayList{type.valueToKey(value)};
    // Each key gets the scope of its enumeration in front, and the keys of a flag are joined by
    // bars, as in Scope::A|Scope::B.
    for (QByteArray& key : keys) key.prepend("::").prepend(type.scope());
    xml.writeTextElement(type.isFlag() ? "set" : "enum", keys.join('|'));
}

void WriteValue(QXmlStreamWriter& xml, const QMetaProperty& property, const QVariant& value) {
    // An enumeration carries a type of its own that the cases below do not list, so it has to be
    // caught first.
    if (property.isEnumType()) return WriteEnum(xml, property.enumerator(), value.toInt());
    switch (value.typeId()) {
        case QMetaType::Bool: return xml.writeTextElement("bool", value.toString());
        case QMetaType::Int: return xml.writeTextElement("number", value.toString());
        case QMetaType::QByteArray: return xml.writeTextElement("cstring", value.toString());
        case QMetaType::QRect: {
            const QRect r = value.toRect();
            xml.writeStartElement("rect");
            return WriteFields(xml,
                               {{"x", r.x()}, {"y", r.y()}, {"width", r.width()}, {"height", r.height()}});
        }
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            xml.writeStartElement("color");
            xml.writeAttribute("alpha", QString::number(color.alpha()));
            return WriteFields(xml, {{"red", color.red()}, {"green", color.green()}, {"blue", color.blue()}});
        }
        case QMetaType::QFont: {
            const auto font = value.value<QFont>();
            xml.writeStartElement("font");
            return WriteFields(xml, {{"family", font.family()},
                                     {"pointsize", font.pointSize()},
                                     {"italic", font.italic()},
                                     {"bold", font.bold()},
                                     {"underline", font.underline()},
                                     {"strikeout", font.strikeOut()}});
        }
        // A type without a case fails the test by name instead of silently dropping out of the
        // form.
        default:
            ADD_FAILURE() << property.name() << ": a form cannot store a " << property.typeName()
                          << "; an enumeration must be marked and its name fully qualified";
    }
}

void WriteControl(QXmlStreamWriter& xml, const TControl& control) {
    xml.writeStartElement("widget");
    xml.writeAttribute("class", control.metaObject()->className());
    xml.writeAttribute("name", control.objectName());
    std::vector<QMetaProperty> properties = Published(control);
    const QMetaObject& widget = QWidget::staticMetaObject;
    // The geometry belongs to QWidget and is missing from Published, so it is added by hand, ahead
    // of the control's own properties.
    properties.insert(properties.begin(), widget.property(widget.indexOfProperty("geometry")));
    for (const QMetaProperty& property : properties) {
        xml.writeStartElement("property");
        xml.writeAttribute("name", property.name());
        WriteValue(xml, property, property.read(&control));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Builds the widgets of a form through the test's factory instead of plugins. Every class other
// than QWidget goes to that factory whatever its name, so a form may hold only the kind of control
// that the factory makes.
class Loader : public QUiLoader {
public:
    explicit Loader(const ControlFactory& create) : create_(create) { clearPluginPaths(); }

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
        QWidget* widget = className == "QWidget" ? new QWidget(parent) : create_(parent);
        widget->setObjectName(name);
        return widget;
    }

private:
    // Only a reference: the factory must outlive the loader.
    const ControlFactory& create_;
};

// A text that reads as a number gets two other numbers, since the property may refuse anything
// else; the added constant moves a start value of 0 as well. From 100 they are about 101.247 and
// 87.642, one on each side in case a limit refuses the other. Any other text is tried with
// umlauts, XML's special characters and a blank at the end, which the form must preserve.
QVariantList TextsToTry(const QByteArray& now) {
    bool real = false;
    const double number = now.toDouble(&real);
    if (!real) return {QByteArray("Größe <1> & \"2\" ")};
    QVariantList texts;
    for (const double other :
         {number * 1.0123456789 + 0.0123456789012, number * 0.87654321 - 0.0123456789012}) {
        texts.append(QByteArray::number(other, 'g', 15));
    }
    return texts;
}

// Gives candidates in the order in which they are tried; the caller stops at the first that takes
// effect. A type not listed gives none, which makes the caller's check fail.
QVariantList ValuesToTry(const QMetaProperty& property, const QVariant& start, const QVariant& now) {
    if (property.isEnumType()) {
        const QMetaEnum type = property.enumerator();
        QVariantList values;
        for (int i = type.keyCount() - 1; i >= 0; --i) {
            // For a flag each candidate flips the bits of one key and leaves the others as they
            // are.
            values.append(type.isFlag() ? now.toInt() ^ type.value(i) : type.value(i));
        }
        return values;
    }
    const int index = property.propertyIndex();
    switch (now.typeId()) {
        case QMetaType::Bool: return {!start.toBool()};
        case QMetaType::Int: return {now.toInt() + 1, now.toInt() - 1, now.toInt() * 2};
        case QMetaType::QByteArray: return TextsToTry(now.toByteArray());
        case QMetaType::QColor:
            // An odd property index goes into the red part, so that neighbouring colours differ
            // and a mix-up would show: index 75 gives (75, 77, 201). An even one tries a system
            // colour in its stored form.
            return {index % 2 ? QColor(index % 256, 77, 201) : detail::StoredColor(clInfoBk)};
        case QMetaType::QFont: return {QFont("Liberation Serif", 13, QFont::Bold, true)};
        default: return {};
    }
}

std::string Shown(const QMetaProperty& property, const TControl& control) {
    const QVariant value = property.read(&control);
    return QDebug::toString(value).toStdString();
}

void ChangeProperties(TControl& control, const TControl& fresh, QVariantMap given) {
    // An entry without a valid value means leave this property alone; given is a copy, so the
    // caller's map stays unchanged.
    if (qobject_cast<THolder*>(&control)) given["Visible"] = QVariant();
    for (const QMetaProperty& property : Published(control)) {
        if (given.contains(property.name())) {
            if (const QVariant value = given[property.name()]; value.isValid())
                property.write(&control, value);
        } else if (property.isDesignable()) {
            // Read from the untouched control, because setting an earlier property may already
            // have altered this one.
            const QVariant start = property.read(&fresh);
            const auto changes = [&](const QVariant& value) {
                // A setter may refuse or adjust a value, so a successful write is not enough; the
                // property must also read differently afterwards.
                return property.write(&control, value) && property.read(&control) != start;
            };
            EXPECT_TRUE(std::ranges::any_of(ValuesToTry(property, start, property.read(&control)), changes))
                << property.name() << " keeps its start value " << Shown(property, fresh);
        }
    }
}

}  // namespace

QByteArray SaveForm(const std::vector<const TControl*>& controls) {
    QByteArray form;
    QXmlStreamWriter xml(&form);
    xml.writeStartElement("ui");
    xml.writeAttribute("version", "4.0");
    xml.writeStartElement("widget");
    xml.writeAttribute("class", "QWidget");
    xml.writeAttribute("name", "Form");
    for (const TControl* control : controls) WriteControl(xml, *control);
    // Closes the elements still open, the outer widget and ui.
    xml.writeEndDocument();
    return form;
}

std::unique_ptr<QWidget> LoadForm(const QByteArray& form, const ControlFactory& create) {
    QBuffer buffer;
    buffer.setData(form);
    buffer.open(QIODevice::ReadOnly);
    Loader loader(create);
    // The caller owns the form and, through it, the controls the factory gave that parent.
    std::unique_ptr<QWidget> widget(loader.load(&buffer));
    if (!widget) throw std::runtime_error(loader.errorString().toStdString());
    return widget;
}

void ExpectPropertiesSurviveAForm(const ControlFactory& create, const QVariantMap& values) {
    MessageBoxes messages;
    // Collects message boxes during the whole test: those from trying values are discarded, and
    // any raised while loading fail the test.
    QWidget freshForm;
    QWidget savedForm;
    // The two parent widgets own the controls made for them, so nothing here deletes a control.
    TControl& saved = *create(&savedForm);
    // Published keeps the order of declaration, so this marker is also the last property written
    // to the form.
    ASSERT_STREQ(Published(saved).back().name(), "FormEnd") << "ORV_PUBLISHED_END is missing";
    ChangeProperties(saved, *create(&freshForm), values);
    messages.Take();  // about values that were tried and refused

    const auto form = LoadForm(SaveForm({&saved}), create);
    const auto& loaded = *form->findChild<TControl*>();
    EXPECT_FALSE(loaded.IsLoading());
    EXPECT_THAT(messages.Take(), testing::IsEmpty());
    for (const QMetaProperty& property : Published(saved)) {
        EXPECT_TRUE(property.read(&loaded) == property.read(&saved))
            << property.name() << " was " << Shown(property, saved) << " and is " << Shown(property, loaded);
    }
    // What a setter works out from other properties must be worked out again once the form is read.
    EXPECT_EQ(CountDifferences(PictureOf(const_cast<TControl&>(loaded)), PictureOf(saved)), 0)
        << "the control from the form looks other than the one it was saved from";
}

}  // namespace orv::test
