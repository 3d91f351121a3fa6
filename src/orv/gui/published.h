// Published properties: the ones that Qt Designer edits and a .ui file stores.
//
// A control lists them at the end of its class, one line each, in the order in which a form restores
// them. A line names the type in the form and the property; it reads `X()` and writes `SetX(value)`.
//
//     ORV_PUBLISH(int, NrColors)
//     ORV_PUBLISH(QByteArray, RangeLoX)
//     ORV_PUBLISH(orv::gradfl::TGradType, FillType)
//     ORV_PUBLISH_SUB(QColor, CrossHair1, Color)
//     ORV_PUBLISHED_END
//
//     Property             In the form
//     bool                 bool
//     int, byte, word      int
//     real                 QByteArray: the number as text, since Designer cuts the digits of a double
//     string               QByteArray, since uic sets a QString only after loading has ended
//     TColor               QColor; a system colour carries its index in the alpha
//     enumeration, TSet    the marked enumeration, fully qualified (see <orv/runtime/enums.h>)
//     TFont                QFont and a colour: ORV_PUBLISH_FONT
//     another widget       its name: ORV_PUBLISH_REFERENCE
//
// An exception from a setter is shown in a message box, and loading goes on. In Designer's property
// editor a refused text is reported once its entry ends, and the property keeps its value.
#pragma once

#include <orv/gui/control/formloader.h>
#include <orv/gui/control/storedvalue.h>

/// Publishes the property `Name`.
#define ORV_PUBLISH(Stored, Name) ORV_PUBLISH_AS(Stored, Name, (*this), Name)

/// Publishes `Name`, whose setter is `Setter`, and adds a public `SetName` that forwards to it.
#define ORV_PUBLISH_VIA(Stored, Name, Setter) \
public:                                       \
    template <class Value>                    \
    void Set##Name(const Value& value) {      \
        Setter(value);                        \
    }                                         \
    ORV_PUBLISH(Stored, Name)

/// Publishes `Object().Name()` as `Object_Name`.
#define ORV_PUBLISH_SUB(Stored, Object, Name) ORV_PUBLISH_AS(Stored, Object##_##Name, Object(), Name)

/// Publishes `Component().Name()` of a holder as `Name`.
#define ORV_PUBLISH_HELD(Stored, Name) ORV_PUBLISH_AS(Stored, Name, Component(), Name)

/// Publishes the font `Name`, and its colour as `Name_Color`. `Name()` returns a `TFont&`.
#define ORV_PUBLISH_FONT(Name) \
    ORV_PUBLISH(QFont, Name)   \
    ORV_PUBLISH_SUB(QColor, Name, Color)

/// Publishes `Name`, a pointer to another widget of the form, by that widget's object name.
#define ORV_PUBLISH_REFERENCE(Name)                                                                     \
private:                                                                                                \
    Q_PROPERTY(QByteArray Name READ Store##Name WRITE Restore##Name)                                    \
    QByteArray Store##Name() {                                                                          \
        return Loader().ReferenceName(#Name, Name());                                                   \
    }                                                                                                   \
    void Restore##Name(const QByteArray& name) {                                                        \
        Loader().Refer(#Name, name,                                                                     \
                       [this](QObject* target) { Set##Name(dynamic_cast<decltype(Name())>(target)); }); \
    }

/// Closes the list of a class. A form sets this hidden property last, which calls `Loaded`.
#define ORV_PUBLISHED_END ORV_PUBLISH_MARK(FormEnd, End)

/// Opens the list of `TControl`. A form sets this hidden property first, which begins loading.
#define ORV_PUBLISHED_BEGIN ORV_PUBLISH_MARK(FormBegin, Begin)

/// The general form: publishes `object.Name()` as `Property`.
#define ORV_PUBLISH_AS(Stored, Property, object, Name)                                               \
private:                                                                                             \
    Q_PROPERTY(Stored Property READ Store##Property WRITE Restore##Property)                         \
    Stored Store##Property() {                                                                       \
        return orv::detail::ToStored<Stored>(object.Name());                                         \
    }                                                                                                \
    void Restore##Property(const Stored& stored) {                                                   \
        Loader().Restore(#Property,                                                                  \
                         [&] { object.Set##Name(orv::detail::FromStored(stored, object.Name())); }); \
    }

#define ORV_PUBLISH_MARK(Property, Step)                                                    \
private:                                                                                    \
    Q_PROPERTY(bool Property READ Store##Property WRITE Restore##Property DESIGNABLE false) \
    bool Store##Property() {                                                                \
        return true;                                                                        \
    }                                                                                       \
    void Restore##Property(bool) {                                                          \
        Loader().Step();                                                                    \
    }
