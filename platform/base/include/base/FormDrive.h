#pragma once
// The host's second interface to the plug-in, besides its three exports: the
// headless report drives the plug-in's own report form and preview by these
// names, and the form and the preview are built with them. Changing a name
// here moves both sides; a name written out on one side alone fails the
// contract tests (FormDrive in commission_form_tests and in host_tests).
//
// What the host does with them, in order:
// - after Ex_F_RComissoesCompra (modeless) it takes the visible top-level
//   window kReportForm;
// - it sets the controls of kFields in that order (the form's tab order),
//   each left as the user leaves it so its exit check runs: the number boxes
//   by their value, the date boxes typed dd/mm/yyyy, the line list by the key
//   (item data) of an item, the layout group by a click on its n-th radio
//   button (0 analytic, 1 synthetic);
// - it clicks kVisualiza; from inside the preview's modal loop it takes the
//   visible top-level window kPreview, the one window its gate
//   (ui::Unattended) lets through, and calls its Q_INVOKABLE
//   bool SaveAsPdf(QString path) (kSaveAsPdfSignature) through the
//   meta-object;
// - while SaveAsPdf runs it puts its own handler in ui::Application's
//   exception handler (the error dialog's, which DBSync installs), so that a
//   failure of the save, which the preview hands to that handler, comes to
//   the host; it puts the error dialog's back afterwards.
namespace base::form_drive {

inline constexpr char kReportForm[] = "F_RComissoesCompra";

inline constexpr char kEmpresa[] = "edEmpresa";              // number box: company code, 0 = all
inline constexpr char kAssessor[] = "Edit2";                 // number box: advisor's entity code, 0 = all
inline constexpr char kDataInicial[] = "AdrockDateTimeEdit1";  // date box
inline constexpr char kDataFinal[] = "AdrockDateTimeEdit2";    // date box
inline constexpr char kLinha[] = "DBLookupComboBox2";        // list keyed by production-line id
inline constexpr char kLayout[] = "RdgTipo";                 // radio group
inline constexpr const char* kFields[] = {kEmpresa, kAssessor, kDataInicial, kDataFinal, kLinha, kLayout};

inline constexpr char kVisualiza[] = "B_Visualiza";  // button of the print form's tool bar

inline constexpr char kPreview[] = "F_Preview";
inline constexpr char kSaveAsPdf[] = "SaveAsPdf";
inline constexpr char kSaveAsPdfSignature[] = "SaveAsPdf(QString)";  // returns bool

}  // namespace base::form_drive
