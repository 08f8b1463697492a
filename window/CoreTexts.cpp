/*
 * Runs the core's texts through Qt translation in the "core" context, both as QString for the
 * window and as a std::string lookup handed to the core's rules. Captions fall back to the field's
 * reference name, and the unit beside a control falls back to the plain unit.
 */
#include "window/CoreTexts.h"

#include "window/QtText.h"

#include <QCoreApplication>

QString coreText(std::string_view text) {
    return QCoreApplication::translate("core", std::string(text).c_str());
}

QString coreText(const CoreMessage& message) {
    return qText(message.text(coreLookup));
}

std::string coreLookup(const char* text) {
    return QCoreApplication::translate("core", text).toStdString();
}

QString fieldCaptionText(const FieldRef& ref) {
    const std::string caption = fieldCaption(ref, coreLookup);
    return qText(caption.empty() ? fieldRefName(ref) : caption);
}

QString fieldUnitText(const FieldDef& def) {
    return coreText(def.unit);
}

QString unitBesideText(const FieldDef& def) {
    return coreText(def.unitBeside.empty() ? def.unit : def.unitBeside);
}
