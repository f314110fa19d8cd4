// The time-zone window's web look-up: the request to the time-zone service, its
// progress, and the reply's difference in hours written into the window's field.
#include "app/app.h"
#include "calendar/finestraimpostafuso.h"
#include "calendar/timezonereply.h"
#include "framework/progressbar.h"
#include "framework/strings.h"

#include <cmath>

void FinestraImpostaFusoClass::createSocket() {}

void FinestraImpostaFusoClass::abortSocket() {}

void FinestraImpostaFusoClass::Timer1_Action()
{
    ctl<fw::Timer>(QStringLiteral("Timer1"))->setMode(0);
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(App->MsgConnessioneinCorso);
}

void FinestraImpostaFusoClass::HttpSocketFuso_Connected()
{
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(App->MsgHostContattato);
    ctl<fw::ProgressBar>(QStringLiteral("BarraStato"))->setMaximum(-1);
}

void FinestraImpostaFusoClass::HttpSocketFuso_ReceiveProgress(qint64 received, qint64 total, const QByteArray &)
{
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))->setText(App->MsgCalcoloTimezoneInCorso);
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    // Without an announced length there is no percentage: the bar stays busy.
    if (total <= 0) {
        bar->setMaximum(-1);
        return;
    }
    bar->setMaximum(100);
    bar->setValue(static_cast<int>(std::clamp(static_cast<double>(received) / static_cast<double>(total) * 100.0, 0.0, 100.0)));
}

void FinestraImpostaFusoClass::lookUpFailed(int code)
{
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    bar->setMaximum(100);
    bar->setValue(0);
    ctl<fw::StaticText>(QStringLiteral("TestoProgressione"))
        ->setText(App->MsgErroreDiConnessione + QStringLiteral(" (cod. ") + QString::number(code) + QStringLiteral(")"));
    setDownloadIniziato(false);
    ctl<fw::PushButton>(QStringLiteral("BottoneAnnulla"))->setEnabled(true);
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setEnabled(true);
}

void FinestraImpostaFusoClass::HttpSocketFuso_Error(int code)
{
    lookUpFailed(code);
}

void FinestraImpostaFusoClass::HttpSocketFuso_PageReceived(const QString &, int status, const QByteArray &content)
{
    const QString body = QString::fromUtf8(content);
    DownloadValido = status == 200;
    if (!body.contains(QLatin1String("<TITLE>Time Zone Converter")))
        DownloadValido = false;
    if (!DownloadValido || body.isEmpty()) {
        lookUpFailed(status);
        return;
    }
    auto *bar = ctl<fw::ProgressBar>(QStringLiteral("BarraStato"));
    bar->setMaximum(100);
    bar->setValue(100);
    // A page of another form fails like a rejected one, and the field keeps its text.
    const std::optional<double> hours = timezonereply::ParseHours(body, App->DefaultTimeZoneArea);
    if (!hours) {
        lookUpFailed(status);
        return;
    }
    auto *field = ctl<fw::TextField>(QStringLiteral("EditFieldDiff"));
    field->setText(fw::Str(*hours));
    field->lineEdit()->setSelection(0, field->Text().size());
    ctl<fw::PushButton>(QStringLiteral("BottoneCalcola"))->setEnabled(true);
    bar->setVisible(false);
    control(QStringLiteral("TestoProgressione"))->setVisible(false);
    control(QStringLiteral("Messaggio"))->setVisible(true);
    setDownloadIniziato(false);
}
