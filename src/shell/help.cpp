// The help viewer, `webvwr_net_hub`, and the addresses of its pages.
#include "shell/help.h"

#include "platform/desktop/desktop.h"
#include "platform/forms/kit.h"
#include "shell/dialogs.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QTextBrowser>

namespace ksw {

using namespace forms;

namespace {

// QUrl keeps schemes in lower case, so plain comparison is enough.
bool is_remote(const QUrl& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

// Looks at the path alone, so "guide.PDF?x=1" counts. Pages built into the program (`qrc`) do not,
// as another program could not open them.
bool is_pdf(const QUrl& url) {
    return url.path().endsWith(".pdf", Qt::CaseInsensitive) && (is_remote(url) || url.isLocalFile());
}

void open_outside(App& app, const QUrl& url) {
    // A local file is passed as a plain path, anything else as an encoded address.
    if (!app.desktop.open(url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)))
        tell_status(app, "No program was found to show this document:\n\n" + url.toString(), Icon::warning);
}

// The slash matters: resolving "a.html" against a site that ends in "/help" would replace "help",
// while "/help/" keeps it.
QUrl on_site(const QString& site, const QString& page) {
    return QUrl(site.endsWith('/') ? site : site + '/').resolved(QUrl(page));
}

/// Fetches its pages and their pictures without blocking the window.
class Browser : public QTextBrowser {
public:
    explicit Browser(App& app) : app_(app) {
        // The widget would otherwise load clicked links itself; now `anchorClicked` leads to
        // `follow`, which decides.
        setOpenLinks(false);
        document()->setDocumentMargin(14);
        document()->setDefaultStyleSheet(
            QString("h1 { font-size: 20px; color: %1 } h2 { font-size: 15px; color: %1 }"
                    "p, li, td, th { font-size: 13px } li { margin-bottom: 4px }")
                .arg(colors::accent.name()));
        connect(this, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& link) { app_.ui.run([&] { follow(page_.resolved(link)); }); });
    }

    void load(const QUrl& url) {
        // Set before `fetch`, which remembers the current page to recognise late replies.
        page_ = url;
        // A new page may ask for the same pictures again.
        asked_for_.clear();
        if (is_remote(url))
            setPlainText("Loading " + url.toString() + " ...");
        fetch(url, [this](QNetworkReply& reply) { show_page(reply); });
    }

protected:
    // Starts the download of a picture and returns empty-handed; the reply adds the picture to the
    // document later. The layout can ask for the same picture many times, so `asked_for_` limits
    // it to one request for each page load, even if that fails.
    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl url = page_.resolved(name);
        if (type == QTextDocument::ImageResource && may_reach(url) && !asked_for_.contains(url)) {
            asked_for_ << url;
            fetch(url, [this, name](QNetworkReply& reply) {
                // Stored under the name as the page wrote it, since the document looks it up by
                // that name and not by the resolved address.
                document()->addResource(QTextDocument::ImageResource, name,
                                        QImage::fromData(reply.readAll()));
                // Has the text laid out again, now that the size of the picture is known.
                document()->markContentsDirty(0, document()->characterCount());
            });
        }
        // Given nothing, Qt would look for a file of that name by itself.
        return QByteArray();
    }

private:
    /// A page from the network has no business with this computer's files.
    bool may_reach(const QUrl& url) const {
        return is_remote(url) || (!is_remote(page_) && (url.isLocalFile() || url.scheme() == "qrc"));
    }

    // Links of other kinds, such as mail addresses, are silently ignored. An anchor within the
    // current page only scrolls; loading it would fetch the page again.
    void follow(const QUrl& url) {
        if (!may_reach(url))
            return;
        if (is_pdf(url))
            open_outside(app_, url);
        else if (url.hasFragment() && url.matches(page_, QUrl::RemoveFragment))
            scrollToAnchor(url.fragment());
        else
            load(url);
    }

    void fetch(const QUrl& url, std::function<void(QNetworkReply&)> use) {
        QNetworkRequest request(url);
        // Without an argument Qt's default limit applies, so a server that stops answering ends in
        // an error rather than in endless loading.
        request.setTransferTimeout();
        QNetworkReply* reply = network_.get(request);
        // A reply that arrives after the user has moved to another page is dropped. The page is
        // copied at the time of the request for this comparison.
        connect(reply, &QNetworkReply::finished, this, [this, reply, page = page_, use = std::move(use)] {
            reply->deleteLater();
            if (page == page_)
                use(*reply);
        });
    }

    void show_page(QNetworkReply& reply) {
        if (reply.error() != QNetworkReply::NoError)
            return setPlainText("This page could not be loaded.\n\n" + reply.errorString());
        // After a redirect this is the final address. It must be in place before `setHtml`, which
        // can ask for pictures at once: they are resolved and judged by `page_`.
        page_ = reply.url();
        const QByteArray bytes = reply.readAll();
        // Uses the encoding that the page declares, or UTF-8 if it names none that is known.
        setHtml(QStringDecoder(QStringDecoder::encodingForHtml(bytes).value_or(QStringDecoder::Utf8))(bytes));
        scrollToAnchor(page_.fragment());
    }

    App& app_;
    QNetworkAccessManager network_;
    QUrl page_;
    QList<QUrl> asked_for_;
};

} // namespace

// With no help site set, the page built into the program is shown.
QUrl help_topic_url(const App& app, const QString& subject) {
    const QString site = app.office.help_site();
    return site.isEmpty() ? QUrl("qrc:/help/" + subject + ".html")
                          : on_site(site, "ksw_net_hub.asp?subject=" + subject);
}

// The site's guide is a PDF and so opens in an outside program, while the built-in one is a page
// for the viewer.
QUrl getting_started_url(const App& app) {
    const QString site = app.office.guide_site();
    return site.isEmpty() ? QUrl("qrc:/help/getting_started.html")
                          : on_site(site, "Kestrowe_Installation_Getting_Started_Guide.pdf");
}

void webvwr_net_hub(App& app, const QUrl& global_url) {
    if (is_pdf(global_url))
        return open_outside(app, global_url);
    Screen screen(app.ui,
                  {.name = "webvwr_net_hub", .title = "Kestrowe Help Center Hub", .size = {720, 520}});
    const auto make_browser = [&](Form&) {
        auto* browser = new Browser(app);
        browser->load(global_url);
        // Reloads on coming back to the window, not on its first activation: `was_away` is false
        // then, turns true when the window loses activity, and is seen as true on the return. The
        // reload goes to the starting page, whatever links were followed since. The reference to
        // `global_url` holds because `run` returns only when the screen is closed.
        screen.on_activation([browser, &global_url, was_away = false](bool active) mutable {
            if (std::exchange(was_away, !active) && active)
                browser->load(global_url);
        });
        return browser;
    };
    screen.run(
        Column{custom(make_browser).named("browser").called("Help page").stretch(),
               note("Please observe your office rules while viewing content from the Internet!").centered()});
}

Button help_icon(App& app, const QString& subject) {
    // The address is worked out at the click, so the button follows a help site changed after it
    // was made.
    return icon_button("help", "Pop-Up Online Help",
                       [&app, subject] { webvwr_net_hub(app, help_topic_url(app, subject)); });
}

} // namespace ksw
