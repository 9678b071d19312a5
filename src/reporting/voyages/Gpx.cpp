#include "reporting/voyages/Gpx.h"

#include "format/Dates.h"
#include "format/Numbers.h"

#include <QXmlStreamWriter>

#include <cmath>

namespace pelorin {
namespace {

bool isXmlCharacter(char32_t code)
{
    if (code < U' ')
        return code == U'\t' || code == U'\n' || code == U'\r';
    return code != 0xFFFE && code != 0xFFFF;
}

QString asXmlText(const QString &text)
{
    std::u32string codes = text.toStdU32String();
    std::erase_if(codes, std::not_fn(isXmlCharacter));
    return QString::fromStdU32String(codes);
}

void writePoint(QXmlStreamWriter &xml, const VoyagePoint &point, int number)
{
    xml.writeStartElement("rtept");
    xml.writeAttribute("lon", numberToText(point.lon));
    xml.writeAttribute("lat", numberToText(point.lat));
    xml.writeTextElement("name", "Position " + QString::number(number));
    if (std::isfinite(point.speed))
        xml.writeTextElement("speed", numberToText(point.speed));
    if (!point.timeUTC.isEmpty())
        xml.writeTextElement("time", fixUTCstring(point.timeUTC));
    xml.writeEndElement();
}

void writeMetadata(QXmlStreamWriter &xml)
{
    xml.writeStartElement("metadata");
    xml.writeTextElement("name", "vESK voyage");
    xml.writeEndElement();
}

void writeRoute(QXmlStreamWriter &xml, const QString &vname, const QList<VoyagePoint> &positions)
{
    xml.writeStartElement("rte");
    xml.writeTextElement("name", asXmlText(vname));
    for (int number = 0; const VoyagePoint &point : positions)
        writePoint(xml, point, ++number);
    xml.writeEndElement();
}

} // namespace

QByteArray voyageToXML(const QString &vname, const QList<VoyagePoint> &positions)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeStartElement("gpx");
    xml.writeDefaultNamespace("http://www.topografix.com/GPX/1/1");
    xml.writeAttribute("version", "1.1");
    xml.writeAttribute("creator", "Quendrix");
    writeMetadata(xml);
    writeRoute(xml, vname, positions);
    xml.writeEndDocument();
    return document;
}

} // namespace pelorin
