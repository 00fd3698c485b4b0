// Doctors and clinics. Also open as `docs_4_pass`, which follows the current row of `pass`.
#pragma once

#include "data/schema/shapes.h"

namespace ksw::clidocs {

inline constexpr std::string_view table = "clidocs";

inline constexpr Text client_id{table, "client_id", width::key};
inline constexpr Text pass_id{table, "pass_id",
                              width::key}; // whose doctor: `main_client_doc` or a row of `pass`
inline constexpr Text doc_clinic{table, "doc_clinic", width::name};
inline constexpr Text doc_name{table, "doc_name", width::name};
inline constexpr Text doc_spec{table, "doc_spec", 25};
inline constexpr Text doc_add{table, "doc_add", width::street};
inline constexpr Text doc_city{table, "doc_city", width::city};
inline constexpr Text doc_stat{table, "doc_stat", width::state};
inline constexpr Text doc_zip{table, "doc_zip", width::zip};
inline constexpr Text doc_phon{table, "doc_phon", width::phone};
inline constexpr Text doc_email{table, "doc_email", width::email};

// Copies from `auto`, by which the older screens find the row.
inline constexpr Text clilname{table, "clilname", width::last_name};
inline constexpr Text clifname{table, "clifname", width::first_name};
inline constexpr Text climname{table, "climname", width::middle_name};
inline constexpr Date accdate{table, "accdate"};

} // namespace ksw::clidocs
